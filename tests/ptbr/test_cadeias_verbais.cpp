// Verb chains through whole reviews with the real lexicon: the subject
// agrees with the chain's first verb, and every verb after it is an
// infinitive, a gerund or a participle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "grammar/Categorias.h"
#include "ptbr/ArvoresPtBr.h"
#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "review/AnaliseTexto.h"

namespace cotejo::ptbr {
namespace {

// No row leans on the personal-infinitive readings that verb parts of
// clitic forms carry ("está" of "está-lo"): no wrong sentence has such a
// word as its finite verb, and a right one passes through its other readings.
const FraseJulgada kCasos[] = {
    // Verb chains (progressive, compound tenses, modals) agreeing with the subject, each beside its wrong pair.
    {"O menino est\xE1 trabalhando.", true},
    {"O menino est\xE3o trabalhando.", false},
    {"O menino tinha comido a ma\xE7\xE3.", true},
    {"O menino tinham comido a ma\xE7\xE3.", false},
    {"Os meninos t\xEAm estudado.", true},
    {"Os meninos tem estudado.", false},
    {"Voc\xEAs falam alto.", true},
    {"Voc\xEAs fala alto.", false},
    {"Voc\xEAs s\xE3o bons.", true},
    {"Voc\xEAs \xE9 bom.", false},
    {"Eles devem sair.", true},
    {"Eles deve sair.", false},
    {"Ele tinha sa\xED" "do.", true},
    {"Ele tinham sa\xED" "do.", false},
    {"Eu posso ajudar.", true},
    {"Eu pode ajudar.", false},
    // ter and haver with a participle: present, past, future, conditional, subjunctive.
    {"Eu tenho estudado.", true},
    {"Eu tem estudado.", false},
    {"N\xF3s temos estudado.", true},
    {"N\xF3s tem estudado.", false},
    {"Voc\xEAs t\xEAm estudado.", true},
    {"Voc\xEAs tem estudado.", false},
    {"O aluno ter\xE1 sa\xED" "do.", true},
    {"Os alunos ter\xE3o sa\xED" "do.", true},
    {"Os alunos ter\xE1 sa\xED" "do.", false},
    {"Ela teria sa\xED" "do.", true},
    {"Ela teriam sa\xED" "do.", false},
    {"Talvez os meninos tenham sa\xED" "do.", true},
    {"Talvez os meninos tenha sa\xED" "do.", false},
    {"Talvez ele tivesse sa\xED" "do.", true},
    {"Talvez ele tivessem sa\xED" "do.", false},
    {"Ele havia sa\xED" "do.", true},
    {"Eles haviam sa\xED" "do.", true},
    {"Eles havia sa\xED" "do.", false},
    {"Ele haviam sa\xED" "do.", false},
    {"Os meninos haveriam sa\xED" "do.", true},
    {"Os meninos haveria sa\xED" "do.", false},
    // estar with a gerund.
    {"Os meninos est\xE3o trabalhando.", true},
    {"Os meninos estava trabalhando.", false},
    {"A menina estava dormindo.", true},
    {"As meninas estavam dormindo.", true},
    {"As meninas estava dormindo.", false},
    {"Ele esteve trabalhando.", true},
    {"Eles estiveram trabalhando.", true},
    {"Eles esteve trabalhando.", false},
    {"Os meninos estar\xE3o dormindo.", true},
    {"Os meninos estar\xE1 dormindo.", false},
    {"N\xF3s estar\xED" "amos trabalhando.", true},
    {"N\xF3s estaria trabalhando.", false},
    {"Talvez ele esteja dormindo.", true},
    {"Talvez eles esteja dormindo.", false},
    // ir, poder and dever with an infinitive.
    {"Ele vai sair.", true},
    {"Eles v\xE3o sair.", true},
    {"Eles vai sair.", false},
    {"Ele v\xE3o sair.", false},
    {"Os alunos iam sair.", true},
    {"Os alunos ia sair.", false},
    {"O aluno ir\xE1 sair.", true},
    {"O aluno ir\xE3o sair.", false},
    {"N\xF3s ir\xED" "amos sair.", true},
    {"N\xF3s iria sair.", false},
    {"N\xF3s podemos ajudar.", true},
    {"N\xF3s pode ajudar.", false},
    {"Os alunos podiam sair.", true},
    {"Os alunos podia sair.", false},
    {"O professor poder\xE1 ajudar.", true},
    {"O professor poder\xE3o ajudar.", false},
    {"Eles poderiam ajudar.", true},
    {"Eles poderia ajudar.", false},
    {"O aluno devia estudar.", true},
    {"O aluno deviam estudar.", false},
    {"Tu deves sair.", true},
    {"Tu deve sair.", false},
    {"Os alunos deveriam estudar.", true},
    {"Os alunos deveria estudar.", false},
    // ser and the passive.
    {"O livro foi escrito pelo autor.", true},
    {"Os livros foram escritos pelo autor.", true},
    {"Os livros foi escritos pelo autor.", false},
    {"O livro foram escrito pelo autor.", false},
    {"As cartas ser\xE3o enviadas pelo correio.", true},
    {"As cartas ser\xE1 enviadas pelo correio.", false},
    {"Os livros s\xE3o lidos pelos alunos.", true},
    {"Os livros \xE9 lidos pelos alunos.", false},
    // The periphrases.
    {"O menino come\xE7ou a estudar.", true},
    {"Os meninos come\xE7" "aram a estudar.", true},
    {"O menino come\xE7" "aram a estudar.", false},
    {"Ela terminou de comer.", true},
    {"Elas terminaram de comer.", true},
    {"Elas terminou de comer.", false},
    {"Eles continuam a trabalhar.", true},
    {"Eles continua a trabalhar.", false},
    {"Ele deixou de fumar.", true},
    {"Eles deixou de fumar.", false},
    // Two auxiliaries, and a pronoun between the auxiliary and the verb.
    {"Os meninos devem ter sa\xED" "do.", true},
    {"Os meninos deve ter sa\xED" "do.", false},
    {"Ele pode estar dormindo.", true},
    {"Eles pode estar dormindo.", false},
    {"Eles tinham me visto.", true},
    {"Eles tinha me visto.", false},
    {"Eu vou te ajudar.", true},
    {"Eu vai te ajudar.", false},
    // A gerund clause after the predicate.
    {"Ele saiu correndo.", true},
    {"Ele comeu a ma\xE7\xE3 correndo.", true},
    // Chains in the places the lost parses of the comparison's text took:
    // a pronoun between subject and chain, an infinitive clause after
    // "ser" with and without auxiliaries, a subject between adverbs.
    {"Eu n\xE3o me deixo enganar.", true},
    {"Eu n\xE3o me deixa enganar.", false},
    {"O problema \xE9 padecer no para\xEDso.", true},
    {"O bom \xE9 poder votar.", true},
    {"O bom \xE9 ter podido votar.", true},
    {"Uma empresa n\xE3o pode aumentar sua produtividade.", true},
    {"Os solteiros ricos deviam pagar o dobro de impostos.", true},
    {"Os solteiros ricos devia pagar o dobro de impostos.", false},
    // A finite verb after the chain's first verb: as the main verb, as a
    // second auxiliary, in the periphrases, and as the first verb of the
    // group after a pronoun.
    {"Ele vai est\xE1 aqui.", false},
    {"Ele vai estava aqui.", false},
    {"Eles podem saber.", true},
    {"Eles podem sabem.", false},
    {"Os meninos est\xE3o trabalham.", false},
    {"Ele tinha saiu.", false},
    {"O livro foi escreveu pelo autor.", false},
    {"Ele pode ser visto.", true},
    {"Ele pode \xE9 visto.", false},
    {"Ele vai ler o livro para ela.", true},
    {"Ele vai l\xEA o livro para ela.", false},
    {"Ele pode est\xE1 dormindo.", false},
    {"Os meninos devem tem sa\xED" "do.", false},
    {"Eles v\xE3o ter sa\xED" "do.", true},
    {"Eles v\xE3o tinham sa\xED" "do.", false},
    {"N\xF3s vamos estar trabalhando.", true},
    {"N\xF3s vamos estamos trabalhando.", false},
    {"Ele vai come\xE7" "ar a estudar.", true},
    {"Ele vai come\xE7ou a estudar.", false},
    {"Ela vai continuar a trabalhar.", true},
    {"Ela vai continua a trabalhar.", false},
    {"O menino come\xE7ou a estudou.", false},
    {"Ele deixou de fuma.", false},
    {"Eles tinham me viram.", false},
    {"Eu vou te ajudo.", false},
    {"Eu vou lhe dar o livro.", true},
    {"Eu vou lhe dou o livro.", false},
    // The verb after the auxiliary read through its own non-finite reading:
    // a participle whose word is first a finite form, a clitic form.
    {"Ele tinha pago a conta.", true},
    {"Vou dizer-lhe a verdade.", true},
};

TEST_F(LexicoPtBr, TheSubjectAgreesWithTheFirstVerbOfTheChain) {
    ConfereFrases(kCasos);
}

// The participle no longer has to pass for a clause with the object as its
// subject: the noun phrase before the verbs is the subject, the group
// opens with the finite auxiliary and the object follows it.
TEST_F(ArvoresPtBr, CompoundTenseWithANounSubject) {
    const auto arvores = Arvores("O menino tinha comido a ma\xE7\xE3.");
    ASSERT_GE(arvores.size(), 1u);
    for (const auto& a : arvores) {
        EXPECT_TRUE(Seguidas(a, {"(SUJ #O menino#"}));
        EXPECT_TRUE(Seguidas(a, {"(SVTD #tinha comido#", "(nucleo #tinha# verbo)", "(nucleo #comido# verbo)"}));
        EXPECT_TRUE(Seguidas(a, {"(OD #a ma\xE7\xE3#"}));
        for (const std::string& l : a) EXPECT_EQ(l.find("ORP"), std::string::npos) << l;
    }
}

// An auxiliary of the verbal predicate before a pronoun: its leaf holds the
// finite verb, the group after the pronoun the participle alone.
TEST_F(ArvoresPtBr, AuxiliaryLeafOfThePredicateHoldsTheFiniteVerb) {
    const auto arvores = Arvores("Eles tinham me visto.");
    ASSERT_GE(arvores.size(), 1u);
    EXPECT_TRUE(Seguidas(arvores[0], {"(SUJ #Eles#"}));
    EXPECT_TRUE(Seguidas(arvores[0], {"//PREDV(i)#3#verbo(aux) + [verbo(aux)] + ODA + SVTD(i)",
                                      "(PREDV #tinham me visto#", "(nucleo #tinham# verbo)"}));
    EXPECT_TRUE(Seguidas(arvores[0], {"(SVTD #visto#", "(nucleo #visto# verbo)", ")"}));
}

// A reduced clause opens with its own verb form, never with a finite
// verb; an auxiliary after its first verb takes the form that verb
// governs: the participle after the infinitive.
TEST_F(ArvoresPtBr, ReducedClauseOpensWithItsFormAndItsAuxiliariesFollow) {
    for (const auto& a : Arvores("Eu n\xE3o me deixo enganar."))
        for (const std::string& l : a) EXPECT_EQ(l.find("ORI"), std::string::npos) << l;
    bool achou = false;
    for (const auto& a : Arvores("O bom \xE9 ter podido votar."))
        achou |= Seguidas(a, {"(ORI #ter podido votar#"}) &&
                 Seguidas(a, {"(SVI #ter podido votar#", "(nucleo #ter# verbo)", "(nucleo #podido# verbo)",
                              "(nucleo #votar# verbo)"});
    EXPECT_TRUE(achou);
}

// The memo keeps a verb group's result by the constraints it was called
// with: the singular fails at the plural auxiliary and is not tried again,
// the plural and the free call match both verbs, and the free call hands
// the auxiliary's number and person up.
TEST_F(LexicoPtBr, MemoKeepsAVerbChainByItsConstraints) {
    const char* frase = "Os meninos t\xEAm estudado.";
    AnaliseTexto t(VerificadorGlobal, frase, static_cast<uint32_t>(std::strlen(frase)), 0, 0);
    ASSERT_FALSE(t.TemErro());
    ASSERT_GE(t.NumItens, 4);
    const MemoRegras& memo = t.Itens[2]->Memo;
    // Every solution of the group at "t\xEAm" under these constraints: the items it ends before.
    auto solucoes = [&](int numero, int pessoa) {
        CatSVTD grupo(nullptr, &t);
        grupo.CriaFilhos();
        std::vector<int> fins;
        int pos = 2;
        while (grupo.Casa(&pos, 0, numero, pessoa)) {
            fins.push_back(pos);
            if (pos == 4) {
                EXPECT_EQ(grupo.PegaNumero(), 2u);
                EXPECT_EQ(grupo.PegaPessoa(), 3u);
            }
            pos = 2;
            CatBasica*& ultimo = t.Busca->UltimoNoCasado;
            if (ultimo) ++ultimo->RegraAtual;
            ultimo = nullptr;
        }
        return fins;
    };
    EXPECT_TRUE(solucoes(1, 3).empty());
    EXPECT_EQ(memo.Le(ID_SVTD - 1, 0, 0, 1, 3, 0), 0);
    const std::vector<int> plural = solucoes(2, 3);
    EXPECT_NE(std::find(plural.begin(), plural.end(), 4), plural.end());
    EXPECT_EQ(memo.Le(ID_SVTD - 1, 0, 0, 2, 3, 0), 1);
    EXPECT_TRUE(solucoes(1, 3).empty());
    EXPECT_EQ(solucoes(0, 0), plural);
    EXPECT_EQ(solucoes(2, 3), plural);
}

// A gerund clause after the predicate: tried first inside an infinitive
// clause at the same item, where the guard refuses its period, it must
// still match in the main clause.
TEST_F(LexicoPtBr, MemoKeepsNoFailureThatAGuardAboveCaused) {
    const char* frase = "Ele saiu correndo.";
    AnaliseTexto t(VerificadorGlobal, frase, static_cast<uint32_t>(std::strlen(frase)), 0, 0);
    ASSERT_FALSE(t.TemErro());
    EXPECT_GE(t.Analisa(0), 1);
    EXPECT_EQ(t.Itens[2]->Memo.Le(ID_PERIODO - 1, 0, 0, 0, 0, 13), 1);
}

}  // namespace
}  // namespace cotejo::ptbr
