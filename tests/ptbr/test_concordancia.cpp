// Agreement through whole reviews with the real lexicon: predicatives,
// compound tenses with a clitic, indirect objects, adjectives and
// participle clauses after a noun, impersonal "haver", a sentence's opening
// "A", subjects joined by a comma, and the same after a fronted adjunct
// and its comma. Each group holds correct sentences that must parse and
// the same kind with one error that must not.
#include <gtest/gtest.h>

#include "ptbr/LexicoPtBr.h"

namespace cotejo::ptbr {
namespace {

const FraseJulgada kCasos[] = {
    // A noun phrase after a linking verb that opens with a determiner keeps
    // its own gender; an adjective, or a noun phrase without one, agrees,
    // and the number is tested always.
    {"A vida \xE9 um sonho.", true},
    {"O voto nulo \xE9 uma forma de protesto.", true},
    {"A casa \xE9 um lar.", true},
    {"O menino \xE9 uma crian\xE7" "a.", true},
    {"A solu\xE7\xE3o \xE9 o di\xE1logo.", true},
    {"Minha casa \xE9 meu ref\xFAgio.", true},
    {"Ela \xE9 um g\xEAnio.", true},
    {"A casa \xE9 bonito.", false},
    {"O menino \xE9 alta.", false},
    {"A cidade \xE9 pequeno.", false},
    {"As casas s\xE3o bonito.", false},
    {"Os meninos s\xE3o uma crian\xE7" "a.", false},
    {"A vida \xE9 uns sonhos.", false},
    // ter or haver, a clitic, then the participle: one whose first reading
    // is an adjective, and the clitic "nos".
    {"Eles tinham me avisado.", true},
    {"A professora tinha nos avisado.", true},
    {"A professora tinha nos visto.", true},
    {"Eles tinham nos ajudado.", true},
    {"Ela tinha me ajudado.", true},
    {"Eles haviam me avisado.", true},
    {"Ele havia nos ensinado.", true},
    {"Eles tinha me avisado.", false},
    {"A professora tinham nos avisado.", false},
    {"Eles tinha nos ajudado.", false},
    {"Ela tinham me ajudado.", false},
    {"Ele haviam nos ensinado.", false},
    // "feito" after ter or haver is the participle, before an indefinite
    // article too.
    {"Tenho feito um bom trabalho.", true},
    {"Ele tem feito um \xF3timo trabalho.", true},
    {"Eles t\xEAm feito uma boa campanha.", true},
    {"N\xF3s temos feito um esfor\xE7o.", true},
    {"Ela tinha feito um bolo.", true},
    {"O governo havia feito um acordo.", true},
    {"Eles tem feito um bom trabalho.", false},
    {"Ele t\xEAm feito um \xF3timo trabalho.", false},
    {"N\xF3s tem feito um esfor\xE7o.", false},
    {"Ela tinham feito um bolo.", false},
    {"O governo haviam feito um acordo.", false},
    // An indirect object that is a noun phrase opens with its preposition;
    // coordinated ones may share it.
    {"Eu gosto de m\xFAsica.", true},
    {"Ela precisa de ajuda.", true},
    {"Ele falou com o diretor.", true},
    {"Ele confia nos amigos.", true},
    {"Eu dei um presente para a professora e o diretor.", true},
    {"Chegaram os convidados.", true},
    {"Chegou os convidados.", false},
    {"Saiu os alunos.", false},
    {"Morreu os soldados.", false},
    {"Chegou as cartas.", false},
    {"Voltou os meninos.", false},
    {"Ele obedece os pais.", false},
    // An adjective right after its noun agrees with it, in an apposition
    // without a comma and in a coordination of adjectives.
    {"As empresas brasileiras cresceram.", true},
    {"O presidente Lula viajou.", true},
    {"O vestido rosa rasgou.", true},
    {"As casas bonitas e grandes ca\xEDram.", true},
    {"As meninas altas e bonitas dan\xE7" "aram.", true},
    {"Os meninos altos e bonitos dan\xE7" "aram.", true},
    // A name is no adjective: a first name and a surname that is also one.
    {"M\xE1rcio Santos chegou.", true},
    {"Maria Santos chegou.", true},
    {"Lu\xEDsa Moreno chegou.", true},
    {"Jo\xE3o Santos venceu a corrida.", true},
    {"Aldair e M\xE1rcio Santos avan\xE7" "aram pouco.", true},
    {"As empresas brasileiros cresceram.", false},
    {"Os alunos estudiosas passaram.", false},
    {"As casas bonitos e grandes ca\xEDram.", false},
    {"As meninas altos e bonitas dan\xE7" "aram.", false},
    {"As meninas altas e bonitos dan\xE7" "aram.", false},
    // The participle of a clause after a noun agrees with it.
    {"A casa pintada de azul caiu.", true},
    {"A parede pintada de branco caiu.", true},
    {"A porta fechada pelo vento bateu.", true},
    {"A menina cansada dormiu.", true},
    {"As crian\xE7" "as cansadas dormiram.", true},
    {"Os carros vendidos ontem sumiram.", true},
    {"A casa pintado de azul caiu.", false},
    {"A parede pintado de branco caiu.", false},
    {"A porta fechado pelo vento bateu.", false},
    {"Os carros vendido ontem sumiram.", false},
    {"A menina cansado dormiu.", false},
    {"As crian\xE7" "as cansados dormiram.", false},
    {"O menino cansada dormiu.", false},
    // "haver" meaning "exist" stays singular; its plural is an auxiliary's.
    {"Houve muitos problemas.", true},
    {"Havia muitas pessoas na sala.", true},
    {"Haver\xE1 novas regras.", true},
    {"Eles haviam sa\xED" "do cedo.", true},
    {"Os alunos haviam estudado.", true},
    {"Houveram muitos problemas.", false},
    {"Haviam muitas pessoas na sala.", false},
    {"Haver\xE3o novas regras.", false},
    {"Houvessem muitos problemas.", false},
    // A capital alone makes no name of an adjective after a common noun;
    // an acronym is let be.
    {"A imagem ICO estava truncada.", true},
    {"As empresas Brasileiros cresceram.", false},
    {"O time Paulistas venceu.", false},
    // An adjective right after the object's noun agrees with it, unless it
    // agrees with a subject that sets what it disagrees in.
    {"Executou um plano vi\xE1rio.", true},
    {"Para o cargo haver\xE1 prova pr\xE1tica.", true},
    {"Ele comprou a casa sozinho.", true},
    {"Ela deixou o emprego cansada.", true},
    {"Ele pintou os quadros sozinho.", true},
    {"Executou um plano vi\xE1ria.", false},
    {"Para o cargo haver\xE1 prova pr\xE1tico.", false},
    // "A" opening the sentence before a masculine noun and a verb is the
    // article; before a word that is no verb it may be the preposition.
    {"O deputado afirma n\xE3o ser um homem rico.", true},
    {"A deputada afirma n\xE3o ser uma mulher rica.", true},
    {"A princ\xEDpio ele n\xE3o quis.", true},
    {"A cavalo ele chegou.", true},
    {"A deputado afirma n\xE3o ser um homem rico.", false},
    {"A ministro declarou apoio ao projeto.", false},
    // Two subjects joined by a comma alone are no list: the verb agrees with
    // the one next to it.
    {"Apesar das cr\xEDticas, Pedro prefere manter a discri\xE7\xE3o.", true},
    {"Nervosos, os dois fugiram.", true},
    {"O menino, a menina e o cachorro correram.", true},
    {"Apesar das cr\xEDticas, Pedro preferem manter a discri\xE7\xE3o.", false},
    {"Nervosos, os dois fugiu.", false},
    // After a fronted adjunct and its comma, as without them.
    {"Hoje, os meninos jogam.", true},
    {"Ontem, a casa era bonita.", true},
    {"No domingo, chegaram os convidados.", true},
    {"Atualmente, as empresas brasileiras cresceram.", true},
    {"Depois, a menina cansada dormiu.", true},
    {"Segundo o relat\xF3rio, eles tinham sa\xED" "do.", true},
    {"Hoje, os meninos joga.", false},
    {"Ontem, a casa era bonito.", false},
    {"No domingo, chegou os convidados.", false},
    {"Atualmente, as empresas brasileiros cresceram.", false},
    {"Depois, a menina cansado dormiu.", false},
    {"Segundo o relat\xF3rio, eles tinha sa\xED" "do.", false},
};

TEST_F(LexicoPtBr, AgreementOfPredicativesObjectsAndWhatFollowsANoun) {
    ConfereFrases(kCasos);
}

}  // namespace
}  // namespace cotejo::ptbr
