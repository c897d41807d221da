// A sentence's answer in each format: its result, its findings (the words
// without a reading with their suggestions, the review's own suggestion),
// and the totals line.
#include "Resposta.h"

#include <cstdio>

#include "cotejo.h"
#include "Conversao.h"

namespace {

// Turns one Analise into the text of an answer, as JSON lines, as one line per finding, or as a
// short report for reading. Formata chooses the writer; the JSON and the line writers share the
// list built by Achados, while the short one reads the Analise directly. ContasDe makes the counts
// of one sentence, Contas::Soma adds them up, and FormataTotal writes the sum. A whole JSON answer
// is FormataInicio's line, then the sentences, then the total. The functions only build strings
// and leave the writing to the caller.
std::string Plural(uint64_t n, const char* um, const char* varios) {
    return std::to_string(n) + " " + (n == 1 ? um : varios);
}

// What the review's result means for the writer.
std::string Resultado(int r) {
    // Tested before the count is used: the failure result is a positive number, and would
    // otherwise be told as 100 complete analyses.
    if (r == VOR_REVISAO_FALHOU) return "não revisada: a revisão não pôde ser feita (resultado 100)";
    if (r == 0)
        return "não confirmada pela gramática: talvez um erro de concordância, talvez uma construção que ela não cobre";
    return "confirmada pela gramática (" + Plural(static_cast<uint64_t>(r), "análise completa", "análises completas") + ")";
}

const char kCortada[] = "; revisão cortada no limite da busca: a gramática não viu todas as leituras da frase";
const char kPropoe[] = "  a revisão propõe escrever: ";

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

// The version of the JSON answer, which a reader checks in its first line:
// 2 has the ranges, the byte offsets and the errors.
constexpr int kVersaoJson = 2;

// The file, or null and the number of the -t text.
std::string JsonOrigem(const Rotulo& f) {
    // A path may hold any bytes, so it is made valid UTF-8 before it is quoted. Without a file,
    // text number 3 gives "arquivo":null,"texto":3, and number 0 leaves the second field out.
    if (f.temArquivo) return "\"arquivo\":" + Json(Utf8Valido(f.arquivo));
    return f.texto ? "\"arquivo\":null,\"texto\":" + std::to_string(f.texto) : std::string("\"arquivo\":null");
}

// A range: the place of its first character and the place past its last.
std::string JsonLugar(const Rotulo& f, const Lugar& l, const Lugar& fim) {
    // Gives members without braces, for the caller to place after "tipo". The columns here are in
    // code points, not the terminal columns of the line answer.
    auto n = [](uint64_t v) { return std::to_string(v); };
    return JsonOrigem(f) + ",\"frase\":" + n(f.numero) + ",\"linha\":" + n(l.linha) +
           ",\"coluna\":" + n(l.coluna) + ",\"linha_fim\":" + n(fim.linha) + ",\"coluna_fim\":" + n(fim.coluna) +
           ",\"byte_inicio\":" + n(l.byte) + ",\"byte_fim\":" + n(fim.byte);
}

// One finding, as the JSON and the line answers write it.
struct Achado {
    // temPalavra tells a finding about a word from one about a whole sentence; JSON writes null
    // for the latter, not an empty string.
    Especie especie;
    Lugar inicio, fim;
    bool temPalavra;
    std::string palavra;                 // UTF-8
    std::vector<std::string> sugestoes;  // UTF-8
};

// The order is fixed: the sentence without analysis, the cut search, the words in the order of the
// Analise, then the review's suggestion. One sentence can give several of these, or none. The
// library's strings become UTF-8 here, so the writers need no conversion of their own.
std::vector<Achado> Achados(const Analise& a) {
    auto mostra = [&](const std::string& cp) { return ParaUtf8(cp, a.substituto); };
    std::vector<Achado> lista;
    if (a.resultado == 0 || a.resultado == VOR_REVISAO_FALHOU)
        lista.push_back({Especie::FraseSemAnalise, a.lugar, a.fim, false, "", {}});
    if (a.interrompida) lista.push_back({Especie::BuscaInterrompida, a.lugar, a.fim, false, "", {}});
    for (const Desconhecida& d : a.desconhecidas) {
        // escrita, when there is one, is preferred to the library's form of the word, which may
        // have substitutes for some letters.
        Achado x{d.especie, d.lugar, d.fim, true, d.escrita.empty() ? mostra(d.palavra) : d.escrita, {}};
        for (const std::string& s : d.sugestoes) x.sugestoes.push_back(mostra(s));
        lista.push_back(std::move(x));
    }
    // The review may propose a spelling without naming the word it replaces; temPalavra is then
    // false and the suggestion still goes out.
    if (!a.sugestao.empty())
        lista.push_back({Especie::SugestaoDaRevisao, a.lugarSugestao, a.fimSugestao, !a.palavraSugerida.empty(),
                         mostra(a.palavraSugerida), {mostra(a.sugestao)}});
    return lista;
}

// Writes one "frase" line even when nothing was found, then one "achado" line per finding, each a
// complete object ended by a line feed, so a reader can take the answer line by line.
std::string FormataJson(const Rotulo& f, const Analise& a) {
    std::string s = "{\"tipo\":\"frase\"," + JsonLugar(f, a.lugar, a.fim) + ",\"resultado\":" +
                    std::to_string(a.resultado) + ",\"busca_interrompida\":" + (a.interrompida ? "true" : "false") +
                    ",\"cortada\":" + (a.cortada ? "true" : "false") + "}\n";
    for (const Achado& x : Achados(a)) {
        s += "{\"tipo\":\"achado\"," + JsonLugar(f, x.inicio, x.fim) + ",\"especie\":\"" + NomesDe(x.especie).json +
             "\",\"palavra\":" + (x.temPalavra ? Json(x.palavra) : std::string("null")) + ",\"sugestoes\":[";
        for (size_t i = 0; i < x.sugestoes.size(); ++i) s += (i ? "," : "") + Json(x.sugestoes[i]);
        s += "]}\n";
    }
    return s;
}

// An error that has no place in the input gets null for line, column and byte, so that a reader
// does not take the default 1, 1, 0 for a real place.
std::string FormataErroJson(const Rotulo& f, const Analise& a) {
    auto n = [&](uint64_t v) { return a.erroComLugar ? std::to_string(v) : std::string("null"); };
    return "{\"tipo\":\"erro\"," + JsonOrigem(f) + ",\"linha\":" + n(a.lugar.linha) +
           ",\"coluna\":" + n(a.lugar.coluna) + ",\"byte\":" + n(a.lugar.byte) + ",\"especie\":" +
           Json(a.especieErro) + ",\"mensagem\":" + Json(a.erro) + "}\n";
}

// FILE:LINE:COLUMN: KIND[: WORD][; sugestões: ...], one line per finding.
std::string FormataLinhas(const Rotulo& f, const Analise& a) {
    const std::string nome = f.temArquivo ? f.arquivo : "-t " + std::to_string(f.texto);
    std::string s;
    for (const Achado& x : Achados(a)) {
        // The column is tela, as a terminal shows it: after one leading tab a word is at column 9
        // here and at column 2 in the JSON.
        s += nome + ":" + std::to_string(x.inicio.linha) + ":" + std::to_string(x.inicio.tela) + ": " +
             NomesDe(x.especie).texto;
        if (x.temPalavra) s += ": " + x.palavra;
        // A word without suggestions says so, while a finding about a whole sentence, with neither
        // word nor suggestions, ends after its kind.
        if (x.temPalavra || !x.sugestoes.empty()) {
            if (x.sugestoes.empty()) s += "; sem sugestões";
            for (size_t i = 0; i < x.sugestoes.size(); ++i) s += (i ? ", " : "; sugestões: ") + x.sugestoes[i];
        }
        s += "\n";
    }
    return s;
}

// Writes a heading for the sentence, a line for each word, the review's proposal and, when
// completo is set, the trace. A cut search or a continued sentence is told in the heading, not as
// a finding of its own.
std::string FormataCurto(const Rotulo& f, const Analise& a, bool completo) {
    const Analise& r = a;
    auto mostra = [&](const std::string& cp) { return ParaUtf8(cp, r.substituto); };
    auto lugar = [](const Lugar& l) { return std::to_string(l.linha) + ":" + std::to_string(l.coluna); };
    std::string s = (f.mostraArquivo ? f.arquivo + ": " : std::string()) + "frase " + std::to_string(f.numero) + " (" +
                    lugar(a.lugar) + "): " + Resultado(r.resultado) + (a.interrompida ? kCortada : "") +
                    (a.cortada ? ", continua na frase seguinte" : "") + "\n";
    for (const Desconhecida& d : a.desconhecidas) {
        s += std::string("  ") + NomesDe(d.especie).texto + ": " + (d.escrita.empty() ? mostra(d.palavra) : d.escrita) +
             " (" + lugar(d.lugar) + ")";
        if (d.sugestoes.empty()) s += "; sem sugestões";
        for (size_t i = 0; i < d.sugestoes.size(); ++i) s += (i ? ", " : "; sugestões: ") + mostra(d.sugestoes[i]);
        s += "\n";
    }
    if (!r.sugestao.empty()) {
        s += kPropoe + mostra(r.sugestao);
        if (!a.palavraSugerida.empty()) s += ", em vez de " + mostra(a.palavraSugerida) + " (" + lugar(a.lugarSugestao) + ")";
        s += "\n";
    }
    // Carriage returns are dropped from the trace, leaving line ends as a plain line feed like the
    // rest of the answer.
    if (completo)
        for (char c : mostra(r.traco))
            if (c != '\r') s.push_back(c);
    return s;
}

}  // namespace

// A count added to Contas must be added here too, or it is lost when partial counts are joined.
void Contas::Soma(const Contas& c) {
    frases += c.frases;
    semAnalise += c.semAnalise;
    desconhecidas += c.desconhecidas;
    sugestoesRevisao += c.sugestoesRevisao;
    interrompidas += c.interrompidas;
}

std::string Formata(const Analise& a, const Rotulo& r, const OpcoesResposta& op) {
    // An input's failure is also told on standard error, where the short and
    // the line answers leave it.
    if (!a.erro.empty()) return op.formato == Formato::Json ? FormataErroJson(r, a) : "";
    // Reached only without an error, so the writers below can take the result and the places as
    // those of a reviewed sentence.
    if (op.formato == Formato::Json) return FormataJson(r, a);
    return op.formato == Formato::Linhas ? FormataLinhas(r, a) : FormataCurto(r, a, op.completo);
}

// The table is indexed by the value of Especie, so its rows must keep the order of the enum, and a
// new kind needs its row at the same position. Being static, it keeps the returned reference valid
// after the call.
const NomesEspecie& NomesDe(Especie e) {
    static const NomesEspecie kNomes[] = {
        {"palavra_sem_leitura", "desconhecida"},
        {"palavra_rejeitada", "rejeitada"},
        {"frase_sem_analise", "frase sem análise completa"},
        {"busca_interrompida", "busca interrompida"},
        {"sugestao_da_revisao", "sugestão da revisão"},
    };
    return kNomes[static_cast<size_t>(e)];
}

// Meant to go out once, before any sentence; the other formats have no header and get an empty
// string.
std::string FormataInicio(Formato formato) {
    if (formato != Formato::Json) return "";
    return "{\"tipo\":\"formato\",\"versao\":" + std::to_string(kVersaoJson) + "}\n";
}

// Counts for one sentence, with the conditions adding as 0 or 1. A failed review counts as
// semAnalise, just like a result of 0.
Contas ContasDe(const Analise& a) {
    Contas c;
    c.frases = 1;
    c.semAnalise = a.resultado == 0 || a.resultado == VOR_REVISAO_FALHOU;
    // Rejected words are left out of this count: two words without a reading and one rejected give
    // 2.
    for (const Desconhecida& d : a.desconhecidas) c.desconhecidas += d.especie == Especie::PalavraSemLeitura;
    c.sugestoesRevisao = !a.sugestao.empty();
    c.interrompidas = a.interrompida;
    return c;
}

std::string FormataTotal(const Contas& c, Formato formato) {
    if (formato == Formato::Linhas) return "";  // every line a finding
    if (formato == Formato::Json)
        return "{\"tipo\":\"total\",\"frases\":" + std::to_string(c.frases) + ",\"sem_analise\":" +
               std::to_string(c.semAnalise) + ",\"desconhecidas\":" + std::to_string(c.desconhecidas) +
               ",\"sugestoes_da_revisao\":" + std::to_string(c.sugestoesRevisao) +
               ",\"buscas_interrompidas\":" + std::to_string(c.interrompidas) + "}\n";
    // The confirmed sentences are derived, not counted: 10 sentences with 3 in semAnalise give 7.
    // The unsigned subtraction relies on semAnalise never passing frases, which holds for sums of
    // what ContasDe returns, at most 1 for each sentence.
    return "total: " + Plural(c.frases, "frase", "frases") + ", " +
           Plural(c.frases - c.semAnalise, "confirmada pela gramática", "confirmadas pela gramática") + ", " +
           Plural(c.semAnalise, "não confirmada", "não confirmadas") + " (o que não quer dizer erro), " +
           Plural(c.desconhecidas, "palavra desconhecida", "palavras desconhecidas") + ", " +
           Plural(c.sugestoesRevisao, "grafia proposta pela revisão", "grafias propostas pela revisão") + ", " +
           Plural(c.interrompidas, "revisão cortada", "revisões cortadas") + "\n";
}
