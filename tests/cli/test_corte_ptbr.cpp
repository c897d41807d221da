// Where `revisar` cuts a paragraph into sentences, on the real pt-BR
// lexicon: where the library ends them in a review of the whole paragraph,
// found here the plain way; and each sentence's answer is its own review's.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ItensTraco.h"
#include "cli/Comando.h"
#include "cli/Json.h"
#include "cli/LexicoPtBr.h"
#include "cotejo.h"
#include "support/Traco.h"

namespace {

using namespace cotejo::teste;

const std::string& kLexico = kLexicoPtBr;

// Paragraphs of one line each: ordinary prose, and openings and ends that
// the tokenizer reads by their place in the text.
const char* const kParagrafos[] = {
    "A menina comprou dois livros na feira. O professor explicou a lição. Os meninos jogaram bola.",
    "Ele disse que voltaria cedo, mas não voltou. Ninguém soube por quê! Será que volta?",
    "1. Instale o pacote. Depois rode o programa.",
    "Sr. Silva chegou cedo. Ele saiu tarde.",
    "a) Primeiro item. b) Segundo item.",
    "\"Olá\", disse ele. \"Tudo bem?\" Sim.",
    "- Vamos embora? - disse ela. Fomos.",
    "O art. 5 diz isso. Ele saiu. Fim...",
    "Que coisa?! Nossa. Veja: isto; aquilo.",
    "Casa, comida e roupa. Tudo pago. São 3.5 pontos.",
    "Fulano de Tal, Sr. Beltrano e Dr. Sicrano vieram. Eles ficaram.",
    "Ex.: um exemplo. Outro exemplo.",
    "  Recuado no início. Segunda frase aqui.",
    "Do lado de lá. No meio do caminho. À tarde.",
    "E. Silva escreveu. O livro saiu em 1990. Etc. e tal.",
    "XIV. Capítulo quatorze. Começo.",
    "Ele disse: \"Vou.\" Foi embora.",
    "Uma frase só, sem ponto no meio",
};

std::string Converte(const char* para, const char* de, const std::string& texto) {
    iconv_t cd = iconv_open(para, de);
    std::string saida(texto.size() * 2, '\0');
    char* entrada = const_cast<char*>(texto.data());
    char* destino = saida.data();
    size_t resta = texto.size(), livre = saida.size();
    const bool ok = iconv(cd, &entrada, &resta, &destino, &livre) != static_cast<size_t>(-1);
    iconv_close(cd);
    saida.resize(saida.size() - livre);
    return ok ? saida : std::string();
}

std::string ParaCp1252(const std::string& utf8) { return Converte("CP1252", "UTF-8", utf8); }

// The columns where the library's review of the whole paragraph starts its
// sentences: the first character after each sentence end that is not blank.
std::vector<long long> ColunasDasFrases(const std::string& paragrafo, const TracoTemporario& traco) {
    traco.Esvazia();
    VorRevisar(paragrafo.c_str(), 0, 0, 0);
    std::vector<ItemTraco> itens = LeItens(traco.Conteudo());
    Alinha(paragrafo, &itens);
    std::vector<size_t> fins;
    for (const ItemTraco& item : itens) {
        if (!EhFimDeFrase(item) || item.inicio < 0) continue;
        const size_t fim = static_cast<size_t>(item.inicio) + item.texto.size();
        if (fim > (fins.empty() ? 0 : fins.back())) fins.push_back(fim);
    }
    fins.insert(fins.begin(), 0);
    std::vector<long long> colunas;
    for (size_t f : fins) {
        while (f < paragrafo.size() && paragrafo[f] == ' ') ++f;
        if (f < paragrafo.size()) colunas.push_back(static_cast<long long>(f) + 1);
    }
    return colunas;
}

// The answers of a run as JSON lines, the total left out and each record
// without the fields that tell where it stands, but for its length in bytes.
std::vector<std::string> Respostas(const std::string& texto) {
    std::vector<std::string> respostas;
    for (const std::string& l : Linhas(texto)) {
        ObjetoJson o;
        EXPECT_TRUE(LeJson(l).Objeto(&o)) << l;
        if (o["tipo"].texto == "total") continue;
        std::string r;
        if (o.count("byte_fim") && o.count("byte_inicio"))
            r += "bytes=" + std::to_string(o["byte_fim"].numero - o["byte_inicio"].numero) + ";";
        for (const auto& [chave, valor] : o) {
            if (chave == "arquivo" || chave == "texto" || chave == "frase" || chave == "linha" || chave == "coluna" ||
                chave == "linha_fim" || chave == "coluna_fim" || chave == "byte_inicio" || chave == "byte_fim")
                continue;
            r += chave + "=" + valor.texto + std::to_string(valor.numero) + std::to_string(valor.logico);
            for (const std::string& x : valor.lista) r += "," + x;
            r += ";";
        }
        respostas.push_back(r);
    }
    return respostas;
}

using ComandoPtBrCorte = ComLexicoPtBr;

TEST_F(ComandoPtBrCorte, FrasesDaRevisaoDoParagrafoCadaUmaRevisadaSo) {
    TracoTemporario traco;
    ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), VOR_OK);
    ASSERT_EQ(VorAbrirDicBas(ParaCp1252(kLexico).c_str(), 0), VOR_OK);
    std::string documento;
    std::vector<std::pair<long long, long long>> esperados;  // line and column of each sentence
    std::vector<std::string> frases;
    long long linha = 1;
    for (const char* p : kParagrafos) {
        const std::string cp = ParaCp1252(p);
        ASSERT_FALSE(cp.empty()) << p;
        const std::vector<long long> colunas = ColunasDasFrases(cp, traco);
        ASSERT_FALSE(colunas.empty()) << p;
        for (size_t i = 0; i < colunas.size(); ++i) {
            esperados.push_back({linha, colunas[i]});
            const size_t de = static_cast<size_t>(colunas[i] - 1);
            const size_t ate = i + 1 < colunas.size() ? static_cast<size_t>(colunas[i + 1] - 1) : cp.size();
            frases.push_back(cp.substr(de, ate - de));
        }
        documento += std::string(p) + "\n\n";
        linha += 2;
    }
    VorFechaJDV();

    Pasta pasta;
    Saida s = Executa({"revisar", "--formato", "json", "--lexico", kLexico, pasta.Arquivo("paragrafos.txt", documento)}, false);
    ASSERT_EQ(s.status, 0) << s.texto;
    std::vector<std::pair<long long, long long>> achados;
    for (const std::string& l : Linhas(s.texto)) {
        ObjetoJson o;
        if (LeJson(l).Objeto(&o) && o["tipo"].texto == "frase") achados.push_back({o["linha"].numero, o["coluna"].numero});
    }
    EXPECT_EQ(achados, esperados);

    // Each sentence given alone has the answer it has in its paragraph, but
    // for its place.
    std::vector<std::string> argumentos = {"revisar", "--formato", "json", "--lexico", kLexico};
    for (const std::string& f : frases) argumentos.insert(argumentos.end(), {"-t", Converte("UTF-8", "CP1252", f)});
    Saida sos = Executa(argumentos, false);
    ASSERT_EQ(sos.status, 0) << sos.texto;
    EXPECT_EQ(Respostas(sos.texto), Respostas(s.texto));
}

}  // namespace
