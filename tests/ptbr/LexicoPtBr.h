// What the pt-BR lexicon tests share: the fixture that opens the built lexicon, the features of a
// reading, and the conversion of the UTF-8 word lists to the lexicon's Windows-1252.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cotejo.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/TabelaCategorias.h"
#include "support/Traco.h"

namespace cotejo::ptbr {

// A sentence of a table of right and wrong ones: a right one gets at least
// one parse, a wrong one none.
struct FraseJulgada {
    const char* frase;
    bool correta;
};

// Reviews each sentence of the table (slot 0, no dictionary) against its verdict.
template <size_t N>
void ConfereFrases(const FraseJulgada (&casos)[N]) {
    for (const FraseJulgada& c : casos) {
        const int n = VorRevisar(c.frase, 0, 0, 0);
        if (c.correta)
            EXPECT_GE(n, 1) << c.frase;
        else
            EXPECT_EQ(n, 0) << c.frase;
    }
}

inline std::string Dados(const char* nome) { return std::string(COTEJO_DATA_DIR) + "/" + nome; }

inline bool Existe(const std::string& caminho) {
    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}

// Gender, number, person, tense-form and degree of a reading (0 where its category has none).
struct Tracos {
    uint32_t genero = 0, numero = 0, pessoa = 0, tempo = 0, grau = 0;
};

inline Tracos TracosDe(const Descritor* d) {
    Tracos t;
    switch (d->Categoria) {
    case Abrev: {
        auto* a = static_cast<const AtributosAbrev*>(d->Atributos);
        t.genero = a->Genero, t.numero = a->Numero;
        break;
    }
    case Adj: {
        auto* a = static_cast<const AtributosAdj*>(d->Atributos);
        t.genero = a->Genero, t.numero = a->Numero, t.grau = a->Grau;
        break;
    }
    case Sub: {
        auto* a = static_cast<const AtributosSub*>(d->Atributos);
        t.genero = a->Genero, t.numero = a->Numero, t.grau = a->Grau;
        break;
    }
    case Nom: {
        auto* a = static_cast<const AtributosNom*>(d->Atributos);
        t.genero = a->Genero, t.numero = a->Numero, t.grau = a->Grau;
        break;
    }
    case Ver: {
        auto* a = static_cast<const AtributosVer*>(d->Atributos);
        t.genero = a->Genero, t.numero = a->Numero, t.pessoa = a->Pessoa, t.tempo = a->TempoForma;
        break;
    }
    case Art: {
        auto* a = static_cast<const AtributosArt*>(d->Atributos);
        t.genero = a->Genero, t.numero = a->Numero;
        break;
    }
    case Num: {
        auto* a = static_cast<const AtributosNum*>(d->Atributos);
        t.genero = a->Genero, t.numero = a->Numero;
        break;
    }
    case Pro: {
        auto* a = static_cast<const AtributosPro*>(d->Atributos);
        t.genero = a->Genero, t.numero = a->Numero, t.pessoa = a->Pessoa;
        break;
    }
    case Sig: {
        auto* a = static_cast<const AtributosSig*>(d->Atributos);
        t.genero = a->Genero, t.numero = a->Numero;
        break;
    }
    default:
        break;
    }
    return t;
}

inline std::vector<const Descritor*> Componentes(const Descritor* d) {
    std::vector<const Descritor*> r;
    for (const Descritor* c = static_cast<const AtributosComposto*>(d->Atributos)->Componentes; c; c = c->Proximo)
        r.push_back(c);
    return r;
}

inline std::string Descreve(const Descritor* lista) {
    std::string s;
    for (const Descritor* d = lista; d; d = d->Proximo) {
        Tracos t = TracosDe(d);
        char linha[200];
        std::snprintf(linha, sizeof linha, "  %u cat=%u lema=%s g=%u n=%u p=%u t=%u grau=%u\n", d->Ordem,
                      d->Categoria, d->Lema, t.genero, t.numero, t.pessoa, t.tempo, t.grau);
        s += linha;
    }
    return s.empty() ? "  (no readings)\n" : s;
}

// Windows-1252 from UTF-8 (every Portuguese letter is below U+0100); false for anything else.
inline bool ParaCp1252(const std::string& utf8, std::string* saida) {
    saida->clear();
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = utf8[i];
        if (c < 0x80) {
            saida->push_back(char(c));
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            unsigned v = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
            if (v > 0xFF) return false;
            saida->push_back(char(v));
        } else {
            return false;
        }
    }
    return true;
}

// Lower case of Windows-1252 letters (A-Z and the accented capitals).
inline void Minusculas(std::string* s) {
    for (char& ch : *s) {
        unsigned char c = ch;
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) ch = char(c + 0x20);
    }
}

class LexicoPtBr : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Existe(Dados("pt_BR.lex")))
            GTEST_SKIP() << "the pt-BR lexicon " << Dados("pt_BR.lex")
                         << " is not built (make lexicon; it needs the Debian data packages of make deps)";
        VerificadorGlobal.CaminhoDicBas[0] = '\0';
        ASSERT_EQ(VorInic(0, traco_, sugestoes_), 0);
        ASSERT_EQ(VorAbrirDicBas(Dados("pt_BR.lex").c_str(), 0), 0);
    }
    void TearDown() override {
        for (ListaDescr* l : listas_) VorLiberaCategoria(l);
        VorFechaJDV();
    }

    ListaDescr* Le(const char* palavra) {
        std::string p = palavra;
        ListaDescr* l = VorMostraCategoria(p.data());
        if (l) listas_.push_back(l);
        return l;
    }

    std::vector<ListaDescr*> listas_;
    const char* traco_ = nullptr;  // the review trace's path, for a fixture that reads it
    ListaSugestoes* sugestoes_ = nullptr;  // the suggestion buffer, for a fixture that asks
};

// The fixture of the tests that read the review's trace: a file of the
// test's own, made with a fresh name and removed with the test, as the
// suites run side by side, and other users' runs too.
class TracoPtBr : public LexicoPtBr {
protected:
    void SetUp() override {
        caminho_ = arquivo_.Caminho();
        traco_ = caminho_.c_str();
        LexicoPtBr::SetUp();
    }

    teste::TracoTemporario arquivo_;
    std::string caminho_;
};

}  // namespace cotejo::ptbr
