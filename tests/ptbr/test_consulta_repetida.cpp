// Readings do not depend on what was looked up before: the structure entries
// that a lookup keeps for the next ones give every record exactly what a walk
// from a freshly opened lexicon gives.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "cotejo.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/Atributos.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo {
namespace {

std::string Lexico() { return std::string(COTEJO_DATA_DIR) + "/pt_BR.lex"; }

// Gives the byte count that DescreveRegistro copies. A category that lands in default contributes
// no bytes, so any category for which Ponteiros gives an offset needs its size here or in the
// composite branch of DescreveRegistro.
std::size_t TamanhoRegistro(uint32_t categoria) {
    switch (categoria) {
    case Abrev: return sizeof(AtributosAbrev);
    case Adj: return sizeof(AtributosAdj);
    case Sub: return sizeof(AtributosSub);
    case Nom: return sizeof(AtributosNom);
    case Ver: return sizeof(AtributosVer);
    case Adv: return sizeof(AtributosAdv);
    case Art: return sizeof(AtributosArt);
    case Con: return sizeof(AtributosCon);
    case Num: return sizeof(AtributosNum);
    case Pro: return sizeof(AtributosPro);
    case Sig: return sizeof(AtributosSig);
    default: return 0;
    }
}

// Where a record holds a pointer, and what it points to, by category.
enum class Alvo { Formas, Texto, Textos, Leituras };
// Deslocamento counts bytes from the start of the record, and the field found there is read as a
// plain void pointer.
struct Ponteiro {
    std::size_t Deslocamento;
    Alvo Tipo;
};

// A zero tamanho means that the category has no forms pointer. The order of the entries fixes the
// order of the texts in the description.
std::vector<Ponteiro> Ponteiros(uint32_t categoria) {
    std::vector<Ponteiro> r;
    unsigned tamanho;
    std::size_t d = DeslocamentoFormas(categoria, &tamanho);
    if (tamanho) r.push_back({d, Alvo::Formas});
    switch (categoria) {
    case Abrev: r.push_back({offsetof(AtributosAbrev, Expansao), Alvo::Texto}); break;
    case Adj: r.push_back({offsetof(AtributosAdj, Preposicoes), Alvo::Textos}); break;
    case Sub: r.push_back({offsetof(AtributosSub, Preposicoes), Alvo::Textos}); break;
    case Ver: r.push_back({offsetof(AtributosVer, Preposicoes), Alvo::Textos}); break;
    case Ctr: case Enc: case Mes: r.push_back({offsetof(AtributosComposto, Componentes), Alvo::Leituras}); break;
    default: break;
    }
    return r;
}

// Declared early because the two functions call each other: a composite record points to a list of
// readings, each with a record of its own.
std::string Descreve(const Descritor* lista);

// Every field of a record: its plain bytes with the pointers blanked, then what they point to.
std::string DescreveRegistro(const Descritor* d) {
    if (!d->Atributos) return "-";
    // Categories from Ctr to Mes are tested as a range, so every value between them is sized as a
    // composite.
    std::size_t tamanho = d->Categoria >= Ctr && d->Categoria <= Mes ? sizeof(AtributosComposto)
                                                                      : TamanhoRegistro(d->Categoria);
    // Works on a copy, so that blanking the pointers leaves the lexicon's own record intact.
    std::vector<unsigned char> bytes(static_cast<const unsigned char*>(d->Atributos),
                                     static_cast<const unsigned char*>(d->Atributos) + tamanho);
    std::string apontados;
    for (const Ponteiro& p : Ponteiros(d->Categoria)) {
        void* alvo;
        std::memcpy(&alvo, bytes.data() + p.Deslocamento, sizeof alvo);
        // Equal records can hold different addresses from one lookup to the next. Zeroing the
        // address keeps it out of the comparison without shifting the other bytes.
        std::memset(bytes.data() + p.Deslocamento, 0, sizeof alvo);
        if (!alvo) {
            apontados += " null";
        } else if (p.Tipo == Alvo::Formas) {
            apontados += " formas";
        } else if (p.Tipo == Alvo::Texto) {
            apontados += std::string(" '") + static_cast<const char*>(alvo) + "'";
        } else if (p.Tipo == Alvo::Textos) {
            for (const NoTexto* t = static_cast<const NoTexto*>(alvo); t; t = t->Proximo)
                apontados += std::string(" +") + t->Texto;
        } else {
            apontados += " [" + Descreve(static_cast<const Descritor*>(alvo)) + "]";
        }
    }
    std::string s;
    char hexa[4];
    for (unsigned char b : bytes) {
        std::snprintf(hexa, sizeof hexa, "%02x", b);
        s += hexa;
    }
    return s + apontados;
}

// The text follows list order, so the same readings in another order compare as different. A null
// list gives an empty string, which the test counts as no readings.
std::string Descreve(const Descritor* lista) {
    std::string s;
    for (const Descritor* d = lista; d; d = d->Proximo) {
        char linha[160];
        std::snprintf(linha, sizeof linha, "%s %u %s c%u o%u v%u,%u a%c f%c ", d->Forma, d->Categoria, d->Lema,
                      d->Codigo, d->Ordem, d->Valor1, d->Valor2, d->Alternativas, d->FormasProntas);
        s += linha + DescreveRegistro(d) + ";";
    }
    return s;
}

// The description is built before the list is released and owns its text, so results can be
// compared long after the lookup.
std::string Leituras(const std::string& palavra) {
    ListaDescr* lista = VorMostraCategoria(palavra.c_str());
    std::string s = Descreve(lista);
    VorLiberaCategoria(lista);
    return s;
}

// Every 50th word of the wbrazilian list, in Windows-1252 (words with other letters left out).
std::vector<std::string> Amostra() {
    std::vector<std::string> r;
    std::ifstream in("/usr/share/dict/brazilian");
    unsigned n = 0;
    for (std::string linha; std::getline(in, linha);) {
        if (n++ % 50) continue;
        std::string w;
        bool ok = true;
        for (std::size_t i = 0; i < linha.size() && ok; ++i) {
            unsigned char c = linha[i];
            if (c < 0x80) {
                w.push_back(char(c));
            } else if (c == 0xC3 && i + 1 < linha.size()) {
                // UTF-8 writes U+00C0 to U+00FF as C3 and a second byte whose low six bits are the
                // distance from C0, where Windows-1252 has the same letters. For C3 A9, A9 & 3F is
                // 29, and C0 + 29 gives E9.
                w.push_back(char(0xC0 + (static_cast<unsigned char>(linha[++i]) & 0x3F)));
            } else {
                ok = false;
            }
        }
        if (ok && !w.empty()) r.push_back(w);
    }
    return r;
}

class ConsultaRepetida : public ::testing::Test {
protected:
    void SetUp() override {
        std::FILE* f = std::fopen(Lexico().c_str(), "rb");
        if (!f) GTEST_SKIP() << "the pt-BR lexicon " << Lexico() << " is not built (make lexicon)";
        std::fclose(f);
        palavras_ = Amostra();
        // A missing list also ends here, since Amostra then returns no words.
        if (palavras_.size() < 1000) GTEST_SKIP() << "the wbrazilian list is not installed (make deps)";
        ASSERT_EQ(VorInic(0, nullptr, nullptr), 0);
        Abre();
    }
    // GoogleTest also runs this after a skip in SetUp, when nothing has been opened.
    void TearDown() override { VorFechaJDV(); }
    // Loads the file again even when it is the one open.
    void Abre() {
        // With the recorded path emptied, the same file no longer counts as the one already open.
        VerificadorGlobal.CaminhoDicBas[0] = '\0';
        ASSERT_EQ(VorAbrirDicBas(Lexico().c_str(), 0), 0);
    }

    std::vector<std::string> palavras_;
};

TEST_F(ConsultaRepetida, SameReadingsInAnyOrderAndAfterReopening) {
    std::vector<std::string> adiante;
    for (const std::string& w : palavras_) adiante.push_back(Leituras(w));
    unsigned comLeituras = 0;
    // Going backwards gives each word other predecessors than the first pass did, so entries kept
    // from them would show up as a difference. The index is tested before it is decremented: with
    // three words it takes 2, 1, 0.
    for (std::size_t i = palavras_.size(); i-- > 0;) {
        comLeituras += !adiante[i].empty();
        ASSERT_EQ(Leituras(palavras_[i]), adiante[i]) << "backwards, word " << palavras_[i];
    }
    // Empty descriptions would all match each other, so more than half of the words must have
    // readings for the comparison to mean something.
    EXPECT_GT(comLeituras, palavras_.size() / 2);
    // A freshly opened lexicon has kept nothing: each word's readings as its
    // own walks find them.
    for (std::size_t i = 0; i < palavras_.size(); i += 5) {
        // Reopens for every word, because one reopening before the loop would let earlier words
        // leave entries for later ones.
        Abre();
        ASSERT_EQ(Leituras(palavras_[i]), adiante[i]) << "after reopening, word " << palavras_[i];
    }
}

}  // namespace
}  // namespace cotejo
