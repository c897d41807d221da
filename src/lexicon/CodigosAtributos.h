// The values of the attribute records' fields, named. The numbers are those
// the lexicon writes and the host reads, so none may move; 0 is always unset.
#pragma once
#include <cstdint>

namespace cotejo {

// A verb reading's first field.
enum TempoForma : uint32_t {
    TempoPresente = 1,
    TempoPretImperfeito,
    TempoPretPerfeito,
    TempoPretMaisQuePerfeito,
    TempoFuturoPresente,
    TempoFuturoPreterito,
    TempoPresenteSubj,
    TempoImperfeitoSubj,
    TempoFuturoSubj,
    TempoImperativoAfirm,
    TempoImperativoNeg,
    TempoInfinitivoPessoal,
    TempoGerundio,
    TempoParticipio,
    TempoParticipio2,  // the second, shorter participle of an abundant verb
};

enum TipoVerbo : uint32_t {
    VerboIntrans = 1,
    VerboTransDir,
    VerboTransInd,
    VerboBitrans,
    VerboLig,
    VerboAux,
    VerboPron,
};

enum Genero : uint32_t { GeneroMasculino = 1, GeneroFeminino };
enum Numero : uint32_t { NumeroSingular = 1, NumeroPlural };
enum Pessoa : uint32_t { PrimeiraPessoa = 1, SegundaPessoa, TerceiraPessoa };

enum Grau : uint32_t { GrauNulo = 1, GrauAumentativo, GrauDiminutivo, GrauSuperlativo };

enum TipoArtigo : uint32_t { ArtigoDefinido = 1, ArtigoIndefinido };

enum TipoNumeral : uint32_t {
    NumeralOrdinal = 1,
    NumeralMultiplicativo,
    NumeralFracionario,
    NumeralFracionarioOrdinal,
    NumeralCardinal,
};

// A pronoun reading carries up to five; code 10 has no reading that uses it.
enum ClassePronome : uint32_t {
    ProTratamento = 1,
    ProPessoalReto,
    ProObliquoAtono,
    ProObliquoTonico,
    ProPossessivo,
    ProDemonstrativo,
    ProIndefinido,
    ProInterrogativo,
    ProRelativo,
};

// An adverb reading carries up to five; code 9 has no reading that uses it.
enum ClasseAdverbio : uint32_t {
    AdvAfirmacao = 1,
    AdvDuvida,
    AdvIntensidade,
    AdvLugar,
    AdvModo,
    AdvNegacao,
    AdvTempo,
    AdvInterrogativo,
    AdvExclusao = 10,
    AdvInclusao,
};

// A conjunction reading carries up to ten: 1 to 5 coordinate, 6 to 15 subordinate.
enum TipoConjuncao : uint32_t {
    ConAditiva = 1,
    ConAdversativa,
    ConAlternativa,
    ConConclusiva,
    ConExplicativa,
    ConIntegrante,
    ConCausal,
    ConComparativa,
    ConConcessiva,
    ConCondicional,
    ConConformativa,
    ConConsecutiva,
    ConFinal,
    ConProporcional,
    ConTemporal,
};

}  // namespace cotejo
