// A sentence's answer: its review, the words without a reading with their
// suggestions, the review's own suggestion; short or as JSON lines.
#include "Resposta.h"

#include <cstdio>

#include "cotejo.h"
#include "Conversao.h"
#include "CortaFrases.h"
#include "ItensTraco.h"
#include "Sugestoes.h"

namespace {

constexpr size_t kSugestoesPorPalavra = 5;

Lugar LugarEm(const Trabalho& f, size_t o) {
    size_t k = 0;
    while (k < f.quebras.size() && f.quebras[k] < o) ++k;
    if (k == 0) return {f.inicio.linha, f.inicio.coluna + o};
    return {f.inicio.linha + k, o - f.quebras[k - 1]};
}

// The words that the review's suggestion joins: a run of items that are
// words and hyphens whose words, put together, are the suggestion. Its
// offsets in the reviewed text; false when there is no such run.
bool AchaPalavraSugerida(const std::vector<ItemTraco>& itens, const std::string& sugestao, size_t* de, size_t* ate) {
    for (size_t i = 0; i < itens.size(); ++i) {
        if (!itens[i].palavra || itens[i].inicio < 0) continue;
        std::string junta;
        for (size_t j = i; j < itens.size() && itens[j].inicio >= 0; j += 2) {
            if (!itens[j].palavra) break;
            junta += itens[j].texto;
            if (j > i && ListaContem({junta}, sugestao)) {
                *de = static_cast<size_t>(itens[i].inicio);
                *ate = static_cast<size_t>(itens[j].inicio) + itens[j].texto.size();
                return true;
            }
            if (j + 1 >= itens.size() || itens[j + 1].texto != "-") break;
        }
    }
    return false;
}

std::vector<Desconhecida> Desconhecidas(const std::vector<ItemTraco>& itens, const Trabalho& f, Lugar lugarFrase,
                                        int fatia, ListaSugestoes& buffer) {
    std::vector<Desconhecida> lista;
    for (const ItemTraco& item : itens) {
        if (!SemLeitura(item) || item.texto.find(' ') != std::string::npos) continue;
        if (ListaDescr* leituras = VorMostraCategoria(item.texto.c_str())) {
            VorLiberaCategoria(leituras);
            continue;
        }
        std::vector<std::string> sugestoes = Sugestoes(item.texto, 2, fatia, buffer);
        if (ListaContem(sugestoes, item.texto)) continue;  // a word list of the slot holds it
        if (sugestoes.size() > kSugestoesPorPalavra) sugestoes.resize(kSugestoesPorPalavra);
        Lugar l = item.inicio >= 0 ? LugarEm(f, static_cast<size_t>(item.inicio)) : lugarFrase;
        lista.push_back({item.texto, l, std::move(sugestoes)});
    }
    return lista;
}

std::string Plural(uint64_t n, const char* um, const char* varios) {
    return std::to_string(n) + " " + (n == 1 ? um : varios);
}

std::string Resultado(int r) {
    if (r == VOR_REVISAO_FALHOU) return "a revisão não pôde ser feita (100)";
    if (r == 0) return "nenhuma análise completa";
    return Plural(static_cast<uint64_t>(r), "análise completa", "análises completas");
}

std::string Json(const std::string& utf8) {
    std::string s = "\"";
    for (unsigned char c : utf8) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            s += esc;
        } else {
            s += static_cast<char>(c);
        }
    }
    return s + "\"";
}

std::string JsonLugar(const Rotulo& f, const Lugar& l) {
    return "\"arquivo\":" + (f.temArquivo ? Json(f.arquivo) : std::string("null")) + ",\"frase\":" +
           std::to_string(f.numero) + ",\"linha\":" + std::to_string(l.linha) + ",\"coluna\":" + std::to_string(l.coluna);
}

std::string JsonAchado(const Rotulo& f, const Lugar& l, const char* especie, const std::string* palavra,
                       const std::vector<std::string>& sugestoes) {
    std::string s = "{\"tipo\":\"achado\"," + JsonLugar(f, l) + ",\"especie\":\"" + especie + "\",\"palavra\":" +
                    (palavra ? Json(*palavra) : std::string("null")) + ",\"sugestoes\":[";
    for (size_t i = 0; i < sugestoes.size(); ++i) s += (i ? "," : "") + Json(sugestoes[i]);
    return s + "]}\n";
}

std::string FormataJson(const Rotulo& f, const Analise& a) {
    const Analise& r = a;
    auto mostra = [&](const std::string& cp) { return ParaUtf8(cp, r.substituto); };
    std::string s = "{\"tipo\":\"frase\"," + JsonLugar(f, a.lugar) + ",\"resultado\":" + std::to_string(r.resultado) +
                    ",\"busca_interrompida\":" + (a.interrompida ? "true" : "false") +
                    ",\"cortada\":" + (a.cortada ? "true" : "false") + "}\n";
    if (r.resultado == 0 || r.resultado == VOR_REVISAO_FALHOU) s += JsonAchado(f, a.lugar, "frase_sem_analise", nullptr, {});
    if (a.interrompida) s += JsonAchado(f, a.lugar, "busca_interrompida", nullptr, {});
    for (const Desconhecida& d : a.desconhecidas) {
        std::vector<std::string> sugestoes;
        for (const std::string& x : d.sugestoes) sugestoes.push_back(mostra(x));
        const std::string palavra = mostra(d.palavra);
        s += JsonAchado(f, d.lugar, "palavra_sem_leitura", &palavra, sugestoes);
    }
    if (!r.sugestao.empty()) {
        const std::string palavra = mostra(a.palavraSugerida);
        s += JsonAchado(f, a.lugarSugestao, "sugestao_da_revisao", a.palavraSugerida.empty() ? nullptr : &palavra,
                        {mostra(r.sugestao)});
    }
    return s;
}

std::string FormataCurto(const Rotulo& f, const Analise& a, bool completo) {
    const Analise& r = a;
    auto mostra = [&](const std::string& cp) { return ParaUtf8(cp, r.substituto); };
    auto lugar = [](const Lugar& l) { return std::to_string(l.linha) + ":" + std::to_string(l.coluna); };
    std::string s = (f.mostraArquivo ? f.arquivo + ": " : std::string()) + "frase " + std::to_string(f.numero) + " (" +
                    lugar(a.lugar) + "): " + Resultado(r.resultado) + (a.interrompida ? ", busca interrompida" : "") +
                    (a.cortada ? ", continua na frase seguinte" : "") + "\n";
    for (const Desconhecida& d : a.desconhecidas) {
        s += "  desconhecida: " + mostra(d.palavra) + " (" + lugar(d.lugar) + ")";
        if (d.sugestoes.empty()) s += "; sem sugestões";
        for (size_t i = 0; i < d.sugestoes.size(); ++i) s += (i ? ", " : "; sugestões: ") + mostra(d.sugestoes[i]);
        s += "\n";
    }
    if (!r.sugestao.empty()) s += "  sugestão da revisão: " + mostra(r.sugestao) + "\n";
    if (completo)
        for (char c : mostra(r.traco))
            if (c != '\r') s.push_back(c);
    return s;
}

}  // namespace

void Contas::Soma(const Contas& c) {
    frases += c.frases;
    semAnalise += c.semAnalise;
    desconhecidas += c.desconhecidas;
    sugestoesRevisao += c.sugestoesRevisao;
    interrompidas += c.interrompidas;
}

namespace {

Analise Analisa(Revisor& revisor, Sessao& sessao, const OpcoesResposta& op, const Trabalho& f) {
    const Revisao& r = revisor.Revisa(f.texto);
    std::vector<ItemTraco> itens = LeItens(r.traco);
    Alinha(r.texto, &itens);
    size_t primeiro = 0;
    while (primeiro < f.texto.size() && EhBrancoTexto(f.texto[primeiro])) ++primeiro;
    Analise a;
    a.lugar = LugarEm(f, primeiro);
    a.resultado = r.resultado;
    a.interrompida = BuscaInterrompida(r.traco);
    a.cortada = f.cortada;
    a.substituto = r.substituto;
    a.desconhecidas = Desconhecidas(itens, f, a.lugar, op.fatia, sessao.Sugestoes());
    a.sugestao = r.sugestao;
    a.lugarSugestao = a.lugar;
    size_t de = 0, ate = 0;
    if (!r.sugestao.empty() && AchaPalavraSugerida(itens, r.sugestao, &de, &ate)) {
        a.palavraSugerida = r.texto.substr(de, ate - de);
        a.lugarSugestao = LugarEm(f, de);
    }
    if (op.guardaTraco || op.completo) a.traco = r.traco;
    return a;
}

}  // namespace

Trabalho FraseDe(LeitorTexto& leitor, const Trecho& t) {
    Trabalho f;
    f.texto = leitor.Texto().substr(t.inicio, t.fim - t.inicio);
    for (size_t i = 0; i < f.texto.size(); ++i) {
        if (f.texto[i] != '\n') continue;
        f.texto[i] = ' ';
        f.quebras.push_back(static_cast<uint32_t>(i));
    }
    f.inicio = leitor.LugarDe(t.inicio);
    f.cortada = t.cortado;
    return f;
}

std::vector<Analise> Processa(Revisor& revisor, Sessao& sessao, const OpcoesResposta& op, const Trabalho& t) {
    if (!t.paragrafo) return {Analisa(revisor, sessao, op, t)};
    std::vector<Analise> analises;
    LeitorTexto leitor = LeitorTexto::DeParagrafo(t.texto, t.inicio);
    while (leitor.Prepara()) {
        size_t consumido = 0;
        for (const Trecho& trecho : CortaFrases(revisor, leitor, &consumido))
            analises.push_back(Analisa(revisor, sessao, op, FraseDe(leitor, trecho)));
        leitor.Consome(consumido);
    }
    return analises;
}

std::string Formata(const Analise& a, const Rotulo& r, const OpcoesResposta& op) {
    return op.formato == Formato::Json ? FormataJson(r, a) : FormataCurto(r, a, op.completo);
}

Contas ContasDe(const Analise& a) {
    Contas c;
    c.frases = 1;
    c.semAnalise = a.resultado == 0 || a.resultado == VOR_REVISAO_FALHOU;
    c.desconhecidas = a.desconhecidas.size();
    c.sugestoesRevisao = !a.sugestao.empty();
    c.interrompidas = a.interrompida;
    return c;
}

std::string FormataTotal(const Contas& c, Formato formato) {
    if (formato == Formato::Json)
        return "{\"tipo\":\"total\",\"frases\":" + std::to_string(c.frases) + ",\"sem_analise\":" +
               std::to_string(c.semAnalise) + ",\"desconhecidas\":" + std::to_string(c.desconhecidas) +
               ",\"sugestoes_da_revisao\":" + std::to_string(c.sugestoesRevisao) +
               ",\"buscas_interrompidas\":" + std::to_string(c.interrompidas) + "}\n";
    return "total: " + Plural(c.frases, "frase", "frases") + ", " + std::to_string(c.semAnalise) +
           " sem análise completa, " + Plural(c.desconhecidas, "palavra desconhecida", "palavras desconhecidas") + ", " +
           Plural(c.sugestoesRevisao, "sugestão da revisão", "sugestões da revisão") + ", " +
           Plural(c.interrompidas, "busca interrompida", "buscas interrompidas") + "\n";
}
