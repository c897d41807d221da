// Reads a sentence's review back into findings: its place, its result,
// the words without a reading with their suggestions, the review's own
// suggestion and the words it joins.
#include "Analise.h"

#include <algorithm>

#include "cotejo.h"
#include "Conversao.h"
#include "CortaFrases.h"
#include "ItensTraco.h"
#include "PalavrasAlheias.h"
#include "Sugestoes.h"

namespace {

constexpr size_t kSugestoesPorPalavra = 5;

// Where f.texto[o] begins, and where the text before it ends.
Lugar LugarEm(const Trabalho& f, size_t o) {
    return Entra(Avanca(f.inicio, f.texto, 0, o, f.desvios, f.quebras), o, f.desvios);
}

Lugar FimEm(const Trabalho& f, size_t o) { return Avanca(f.inicio, f.texto, 0, o, f.desvios, f.quebras); }

// Where in `sugestao` a part of a word ends when the suggestion writes it
// on from one of `desde`: its letters alike but for case and accent, a
// hyphen before it left out, and the r or s it begins with doubled after a
// prefix (mini-saia, minissaia).
std::vector<size_t> Segue(const std::string& sugestao, const std::vector<size_t>& desde, const std::string& parte) {
    auto letra = [](char c) { return LetraBase(static_cast<unsigned char>(c)); };
    std::vector<size_t> fins;
    for (size_t p : desde) {
        while (p < sugestao.size() && sugestao[p] == '-') ++p;
        const bool dobra = p > 0 && p < sugestao.size() && (letra(parte[0]) == 'r' || letra(parte[0]) == 's') &&
                           letra(sugestao[p]) == letra(parte[0]);
        for (size_t q = p; q <= p + dobra; ++q) {
            size_t r = q, k = 0;
            while (k < parte.size() && r < sugestao.size() && letra(sugestao[r]) == letra(parte[k])) ++r, ++k;
            if (k == parte.size()) fins.push_back(r);
        }
    }
    return fins;
}

// The words that the review's suggestion is for: a run of items, words and
// the hyphens between them, that the suggestion writes otherwise, part by
// part as Segue reads them (one word too: autoestrada, auto-estrada). Its
// offsets in the reviewed text; false when there is no such run.
bool AchaPalavraSugerida(const std::vector<ItemTraco>& itens, const std::string& sugestao, size_t* de, size_t* ate) {
    for (size_t i = 0; i < itens.size(); ++i) {
        if (!itens[i].palavra || itens[i].inicio < 0) continue;
        std::vector<size_t> posicoes = {0};
        std::string escrita;
        for (size_t j = i; j < itens.size() && itens[j].inicio >= 0 && itens[j].palavra; j += 2) {
            escrita += (j > i ? "-" : "") + itens[j].texto;
            for (size_t k = 0, h; k <= itens[j].texto.size() && !posicoes.empty(); k = h + 1) {
                h = std::min(itens[j].texto.find('-', k), itens[j].texto.size());
                if (h > k) posicoes = Segue(sugestao, posicoes, itens[j].texto.substr(k, h - k));
            }
            if (posicoes.empty()) break;
            const bool toda = std::find(posicoes.begin(), posicoes.end(), sugestao.size()) != posicoes.end();
            if (toda && !ListaContem({escrita}, sugestao)) {
                *de = static_cast<size_t>(itens[i].inicio);
                *ate = static_cast<size_t>(itens[j].inicio) + itens[j].texto.size();
                return true;
            }
            if (j + 1 >= itens.size() || itens[j + 1].texto != "-") break;
        }
    }
    return false;
}

bool SoNomesOuSiglas(const ListaDescr* l) {
    for (; l; l = l->Proximo)
        if (l->Categoria != VOR_CAT_NOM && l->Categoria != VOR_CAT_SIG && l->Categoria != VOR_CAT_SIG2) return false;
    return true;
}

// Windows-1252: A to Z and the accented capitals.
bool SemMaiuscula(const std::string& cp) {
    for (unsigned char c : cp)
        if (EhMaiuscula(c)) return false;
    return true;
}

std::vector<Desconhecida> Desconhecidas(const std::vector<ItemTraco>& itens, const Trabalho& f, const Analise& frase,
                                        int fatia, const ListaRejeitadas* rejeitadas, ListaSugestoes& buffer) {
    std::vector<Desconhecida> lista;
    for (const ItemTraco& item : itens) {
        if (!item.palavra) continue;
        // A multi-word item's readings are its first word's; each later
        // word is an item of its own.
        const std::string palavra = item.texto.substr(0, item.texto.find(' '));
        const bool posto = item.inicio >= 0;
        const size_t de = posto ? static_cast<size_t>(item.inicio) : 0, ate = de + palavra.size();
        const Lugar l = posto ? LugarEm(f, de) : frase.lugar, fim = posto ? FimEm(f, ate) : frase.fim;
        Especie especie = Especie::PalavraSemLeitura;
        if (SemLeitura(item)) {
            // No suggestion is made of its fragments, nor of the stand-ins.
            if (item.alheia) {
                lista.push_back({especie, item.texto, Utf8Original(f.texto, de, ate, f.desvios), l, fim, {}});
                continue;
            }
            if (ListaDescr* leituras = VorMostraCategoria(palavra.c_str())) {
                // The library gives a name or an acronym written in lower case no reading (mae).
                const bool nomeEmMinusculas = SoNomesOuSiglas(leituras) && SemMaiuscula(palavra);
                VorLiberaCategoria(leituras);
                if (!nomeEmMinusculas) continue;
            }
        } else if (rejeitadas && rejeitadas->Rejeita(palavra, item.leituras)) {
            especie = Especie::PalavraRejeitada;
        } else {
            continue;
        }
        std::vector<std::string> sugestoes = Sugestoes(palavra, 2, fatia, buffer);
        // A word list of the slot holds it.
        if (especie == Especie::PalavraSemLeitura && ListaContem(sugestoes, palavra)) continue;
        if (sugestoes.size() > kSugestoesPorPalavra) sugestoes.resize(kSugestoesPorPalavra);
        lista.push_back({especie, palavra, "", l, fim, std::move(sugestoes)});
    }
    return lista;
}

Analise Analisa(Revisor& revisor, Sessao& sessao, const OpcoesAnalise& op, const Trabalho& f) {
    const Revisao& r = revisor.Revisa(f.texto);
    std::vector<ItemTraco> itens = LeItens(r.traco);
    Alinha(r.texto, &itens);
    size_t primeiro = 0, ultimo = f.texto.size();
    while (primeiro < f.texto.size() && EhBrancoTexto(f.texto[primeiro])) ++primeiro;
    while (ultimo > primeiro && EhBrancoTexto(f.texto[ultimo - 1])) --ultimo;
    Analise a;
    a.lugar = LugarEm(f, primeiro);
    a.fim = FimEm(f, ultimo);
    a.resultado = r.resultado;
    a.interrompida = BuscaInterrompida(r.traco);
    a.cortada = f.cortada;
    a.substituto = r.substituto;
    JuntaPalavrasAlheias(f.texto, f.desvios, &itens);
    a.desconhecidas = Desconhecidas(itens, f, a, op.fatia, op.rejeitadas, sessao.Sugestoes());
    a.sugestao = r.sugestao;
    a.lugarSugestao = a.lugar;
    a.fimSugestao = a.fim;
    size_t de = 0, ate = 0;
    if (!r.sugestao.empty() && AchaPalavraSugerida(itens, r.sugestao, &de, &ate)) {
        a.palavraSugerida = r.texto.substr(de, ate - de);
        a.lugarSugestao = LugarEm(f, de);
        a.fimSugestao = FimEm(f, ate);
    }
    if (op.guardaTraco) a.traco = r.traco;
    return a;
}

}  // namespace

Trabalho FraseDe(LeitorTexto& leitor, const Trecho& t) {
    Trabalho f;
    f.texto = leitor.Texto().substr(t.inicio, t.fim - t.inicio);
    f.desvios = DesviosEntre(leitor.DesviosDoTexto(), t.inicio, t.fim);
    for (size_t i = 0; i < f.texto.size(); ++i) {
        if (f.texto[i] != '\n') continue;
        f.texto[i] = ' ';
        f.quebras.push_back(static_cast<uint32_t>(i));
    }
    f.inicio = leitor.LugarDe(t.inicio);
    f.cortada = t.cortado;
    return f;
}

Analises Processa(Revisor& revisor, Sessao& sessao, const OpcoesAnalise& op, const Trabalho& t) {
    if (!t.paragrafo) return {Analisa(revisor, sessao, op, t)};
    Analises analises;
    LeitorTexto leitor = LeitorTexto::DeParagrafo(t.texto, t.desvios, t.inicio);
    while (leitor.Prepara()) {
        size_t consumido = 0;
        for (const Trecho& trecho : CortaParagrafo(revisor, leitor, &consumido))
            analises.push_back(Analisa(revisor, sessao, op, FraseDe(leitor, trecho)));
        leitor.Consome(consumido);
    }
    return analises;
}

Analise ErroDeEntrada(const std::string& especie, const std::string& mensagem, const Lugar* lugar) {
    Analise a;
    a.erro = mensagem;
    a.especieErro = especie;
    a.erroComLugar = lugar != nullptr;
    if (lugar) a.lugar = *lugar;
    return a;
}
