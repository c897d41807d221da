// A leaf asked again at rest, with the start and the constraints of its
// last call, keeps that call's outcome rather than runs its matcher: whole
// searches on the real lexicon end as they do when every call runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "parser/BuscaCasamento.h"
#include "parser/Reconhecedor.h"
#include "ptbr/LexicoPtBr.h"
#include "support/Traco.h"

namespace cotejo::ptbr {
namespace {

// The real recogniser behind another address: the search keeps no outcome
// for a recogniser but the real one, so every call reaches it.
class Repassa final : public Reconhecedor {
public:
    // Every override hands over the same pointers and constraints and returns the real result as
    // it is, so a run through this class differs from a direct one only in the recogniser's
    // address. The constraints g, n and s share one type: swapping two of them would still compile
    // and would change the search.
    int CasaCoordenador(CatTerminal* f, int* p) override { return r_.CasaCoordenador(f, p); }
    int CasaDelimitador(CatTerminal* f, int* p) override { return r_.CasaDelimitador(f, p); }
    int CasaIntegrante(CatTerminal* f, int* p) override { return r_.CasaIntegrante(f, p); }
    int CasaNucleoArt(CatTerminal* f, int* p, uint32_t g, uint32_t n, uint32_t s) override {
        return r_.CasaNucleoArt(f, p, g, n, s);
    }
    int CasaNucleoAdj(CatTerminal* f, int* p, uint32_t g, uint32_t n, uint32_t s) override {
        return r_.CasaNucleoAdj(f, p, g, n, s);
    }
    int CasaNucleoAdv(CatTerminal* f, int* p) override { return r_.CasaNucleoAdv(f, p); }
    int CasaNucleoSubst(CatTerminal* f, int* p, uint32_t g, uint32_t n, uint32_t s) override {
        return r_.CasaNucleoSubst(f, p, g, n, s);
    }
    int CasaPaadv(CatTerminal* f, int* p) override { return r_.CasaPaadv(f, p); }
    int CasaPcn(CatTerminal* f, int* p) override { return r_.CasaPcn(f, p); }
    int CasaPoi(CatTerminal* f, int* p) override { return r_.CasaPoi(f, p); }
    int CasaPronSubst(CatTerminal* f, int* p, uint32_t g, uint32_t n, uint32_t s) override {
        return r_.CasaPronSubst(f, p, g, n, s);
    }
    int CasaSubordinante(CatTerminal* f, int* p) override { return r_.CasaSubordinante(f, p); }
    // The verb matchers take n and s but no g, unlike the article, adjective and noun ones, so the
    // arguments can't be copied from those lines.
    int CasaVerboVi(CatTerminal* f, int* p, uint32_t n, uint32_t s) override { return r_.CasaVerboVi(f, p, n, s); }
    int CasaVerboVl(CatTerminal* f, int* p, uint32_t n, uint32_t s) override { return r_.CasaVerboVl(f, p, n, s); }
    int CasaVerboVtd(CatTerminal* f, int* p, uint32_t n, uint32_t s) override { return r_.CasaVerboVtd(f, p, n, s); }
    int CasaVerboVtdi(CatTerminal* f, int* p, uint32_t n, uint32_t s) override {
        return r_.CasaVerboVtdi(f, p, n, s);
    }
    int CasaVerboVti(CatTerminal* f, int* p, uint32_t n, uint32_t s) override { return r_.CasaVerboVti(f, p, n, s); }
    int CasaVerboAux(CatTerminal* f, int* p, uint32_t n, uint32_t s) override { return r_.CasaVerboAux(f, p, n, s); }
    int ReconheceVirgula(CatTerminal* f, int* p) override { return r_.ReconheceVirgula(f, p); }
    int ReconheceHifen(CatTerminal* f, int* p) override { return r_.ReconheceHifen(f, p); }
    int ReconhecePreposicao(CatTerminal* f, int* p) override { return r_.ReconhecePreposicao(f, p); }
    int ReconhecePronomeRelativo(CatTerminal* f, int* p) override { return r_.ReconhecePronomeRelativo(f, p); }
    int ReconhecePap(CatTerminal* f, int* p) override { return r_.ReconhecePap(f, p); }
    int ReconheceLista(CatTerminal* f, int* p, const char* l, uint32_t g, uint32_t n, uint32_t s) override {
        return r_.ReconheceLista(f, p, l, g, n, s);
    }
    int ReconheceCanonica(CatTerminal* f, int* p, const char* l, uint32_t g, uint32_t n, uint32_t s) override {
        return r_.ReconheceCanonica(f, p, l, g, n, s);
    }
    uint32_t TipoConCoordenativa(CatBasica* no, int i) override { return r_.TipoConCoordenativa(no, i); }

private:
    // Not owned: the object that ReconhecedorPadrao() points to has to outlive this one.
    Reconhecedor& r_ = *ReconhecedorPadrao();
};

// Runs one sentence under a chosen recogniser and budget and gathers what the search did. It
// steers the search through the global LimitesPadrao, so each change made there has to be undone
// after the test.
class RepeticaoFolhas : public TracoPtBr {
protected:
    void SetUp() override {
        TracoPtBr::SetUp();
        // The search's step count and cut flag arrive through this pointer. It aims at a member of
        // the fixture, so it must not stay in the global once the test is over.
        LimitesPadrao.relatorio = &contas_;
        // Both searches run whole: the test before the search asks only
        // the real recogniser.
        LimitesPadrao.testaAntes = false;
    }
    void TearDown() override {
        // One assignment puts back the report pointer, the early test, the budget and the
        // recogniser. By now the test's local Repassa is gone, and a later search would otherwise
        // reach it through the global.
        LimitesPadrao = salvos_;
        LexicoPtBr::TearDown();
    }

    struct Resultado {
        int casamentos;
        uint64_t passos;
        bool cortada;
        std::string traco;
    };
    // Both runs share contas_ and the trace file, so the results are copied into a Resultado
    // before the next run. The file is emptied first, so that the trace holds this sentence alone.
    Resultado Revisa(const char* frase, Reconhecedor* r, uint64_t passos) {
        LimitesPadrao.reconhecedor = r;
        LimitesPadrao.passos = passos;
        arquivo_.Esvazia();
        const int n = VorRevisar(frase, 0, 0, 0);
        return {n, contas_.passos, contas_.cortada, arquivo_.Conteudo()};
    }

    // Copied while the fixture is built, before SetUp changes the limits.
    const LimitesBusca salvos_ = LimitesPadrao;
    ContasBusca contas_;
};

// Sentences whose searches backtrack through leaves many times over:
// agreement that fails late, coordination, unknown words, word sets,
// periphrases, clitics, and a search that a small budget cuts.
TEST_F(RepeticaoFolhas, KeptOutcomesGiveTheSearchOfEveryCallRun) {
    Repassa repassa;
    const struct {
        // Latin-1 bytes. A letter from a to f right after an escape is escaped too, as in
        // \xE3\x65, because a hex escape takes in every hex digit that follows it.
        const char* frase;
        uint64_t passos;
    } casos[] = {
        {"As meninas compraram dois livros na feira.", kOrcamentoBusca},
        {"O menino tinha comido a ma\xE7\xE3 que a m\xE3\x65 comprou na feira.", kOrcamentoBusca},
        {"Os meninos e as meninas da escola come\xE7\x61ram a estudar para a prova de hist\xF3ria.", kOrcamentoBusca},
        {"Ela deixou de fumar, mas continua a beber caf\xE9 com a\xE7\xFA\x63\x61r todos os dias.", kOrcamentoBusca},
        {"O zibato e o zibeto compraram tr\xEAs carros, duas motos e um barco.", kOrcamentoBusca},
        {"Quem n\xE3o tem c\xE3o ca\xE7\x61 com gato.", kOrcamentoBusca},
        {"Entregaram-lhe o livro que ele pedira ao professor de matem\xE1tica.", kOrcamentoBusca},
        {"A democracia e o governo nas m\xE3os de homens de bem s\xE3o o sonho de todos os povos.", 200000},
    };
    for (const auto& c : casos) {
        const Resultado real = Revisa(c.frase, ReconhecedorPadrao(), c.passos);
        const Resultado todas = Revisa(c.frase, &repassa, c.passos);
        EXPECT_EQ(real.casamentos, todas.casamentos) << c.frase;
        // A kept outcome has to cost as many steps as the call it replaces. Otherwise the totals
        // would differ, and under the budget of 200000 the cut would fall at another point of the
        // search.
        EXPECT_EQ(real.passos, todas.passos) << c.frase;
        EXPECT_EQ(real.cortada, todas.cortada) << c.frase;
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both whole traces on a
        // mismatch.
        EXPECT_TRUE(real.traco == todas.traco) << c.frase;
        // Guards against an empty comparison: two searches that gave up at once would agree
        // without having repeated any leaf.
        EXPECT_GT(real.passos, 100u) << c.frase;
    }
}

}  // namespace
}  // namespace cotejo::ptbr
