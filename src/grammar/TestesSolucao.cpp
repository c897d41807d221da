// The agreement tests a few rule elements face after each match, and the check that
// the grammar still has the rules and elements they name.
#include "grammar/TestesSolucao.h"

#include <cstring>

#include "base/Caracteres.h"
#include "grammar/Categorias.h"

namespace cotejo {

namespace {

// A rule the tests read, named by its whole text: the number it is tried
// at is read from the text, and the grammar's compile stops when the
// grammar no longer has that text (an edit, a rule put before it).
struct RegraLida {
    const char* texto;
    int numero;
    constexpr explicit RegraLida(const char* t) : texto(t), numero(NumeroDoTexto(t)) {}

    static constexpr int NumeroDoTexto(const char* t) {
        while (*t != '#') ++t;
        int n = 0;
        for (++t; *t != '#'; ++t) n = n * 10 + (*t - '0');
        return n;
    }
};

constexpr RegraLida kPeriodoComSujeito{
    "PERIODO_INDEPENDENTE#1#[AADVO + [virgula]] + SUJ(x) + [AADVO] + PREDICADO(x) + [AADVO]"};
constexpr RegraLida kPeriodoSemSujeito{"PERIODO_INDEPENDENTE#3#[AADVO + [virgula]] + PREDICADO + [AADVO]"};
constexpr RegraLida kObjetoComPredicativo{"PREDVN(i)#4#SVTD(i) + OD(x) + POBJ(x)"};
constexpr RegraLida kObjetoEPredicativo{"PREDVN(i)#6#SVTD(i) + OD + PSUJ(i)"};
constexpr RegraLida kObjetoSimples{"OD(i)#4#OD_SIMPLES(i)"};
constexpr RegraLida kNomeComNucleo{"SN(i)#2#[AADVL] + [AADNE(i)] + nucleo(subst(i)) + [CN] + [AADND(i)]"};
constexpr RegraLida kPredicativoAdjetivo{"PSUJ_SIMPLES(i)#1#SADJ(i)"};
constexpr RegraLida kPredicativoObjetoAdjetivo{"POBJ(i)#1#SADJ(i)"};
constexpr RegraLida kSujeitoComAposto{"SUJ_SIMPLES(i)#2#SN(i) + [APOSTO]"};
constexpr RegraLida kPredicadoNominal{"PREDN(i)#1#SVL(i) + PSUJ(i)"};
constexpr RegraLida kPredicativoComposto{"PSUJ(i)#2#PSUJ_COMPOSTO(i)"};
constexpr RegraLida kPredicativoSimples{"PSUJ(i)#3#PSUJ_SIMPLES(i)"};
constexpr RegraLida kPredicativoNome{"PSUJ_SIMPLES(i)#2#SN(i)"};
constexpr RegraLida kObjetoIndiretoSimples{"OI(i)#4#OI_SIMPLES(i)"};
constexpr RegraLida kObjetoIndiretoComposto{"OI(i)#5#OI_COMPOSTO(i)"};
constexpr RegraLida kAdjuntoOracao{"AADND#1#OSADJ"};
constexpr RegraLida kAdjuntosCoordenados{"AADND(i)#3#AADND_COMPOSTO(i)"};
constexpr RegraLida kAdverbialOracao{"AADVO#1#OSADV"};
constexpr RegraLida kAdjetivaParticipio{"OSADJ#2#ORP"};
constexpr RegraLida kAdverbialParticipio{"OSADV#2#ORP"};

const RegraLida* const kRegrasLidas[] = {
    &kPeriodoComSujeito,     &kPeriodoSemSujeito,      &kSujeitoComAposto,    &kPredicadoNominal,
    &kPredicativoComposto,   &kPredicativoSimples,     &kPredicativoNome,     &kObjetoIndiretoSimples,
    &kObjetoIndiretoComposto, &kAdjuntoOracao,         &kAdjuntosCoordenados, &kAdverbialOracao,
    &kAdjetivaParticipio,    &kAdverbialParticipio,     &kObjetoComPredicativo,
    &kObjetoEPredicativo,    &kObjetoSimples,           &kNomeComNucleo,       &kPredicativoAdjetivo,
    &kPredicativoObjetoAdjetivo,
};

// Element number indice (from 0) of the rule, a nonterminal of category
// elemento: the compile stops when it is not.
struct ElementoTestado {
    const RegraLida& regra;
    int indice;
    uint32_t elemento;
    TesteSolucao teste;
};

const ElementoTestado kTestados[] = {
    // Only after a linking verb: the predicatives after an object or an
    // intransitive verb are mostly no predicatives ("O menino tinha comido a
    // maçã." read as "tinha comido" + "a maçã").
    {kPredicadoNominal, 1, ID_PSUJ, TS_PREDICATIVO_NOMINAL},
    {kObjetoIndiretoSimples, 0, ID_OI_SIMPLES, TS_OBJETO_INDIRETO},
    {kObjetoIndiretoComposto, 0, ID_OI_COMPOSTO, TS_OBJETO_INDIRETO},
    {kSujeitoComAposto, 1, ID_APOSTO, TS_APOSTO_SEM_VIRGULA},
    {kAdjuntosCoordenados, 0, ID_AADND_COMPOSTO, TS_ADJUNTOS_COORDENADOS},
    {kAdjuntoOracao, 0, ID_OSADJ, TS_ORACAO_PARTICIPIO},
    // The adjunct between subject and predicate.
    {kPeriodoComSujeito, 3, ID_AADVO, TS_ORACAO_PARTICIPIO},
    // The predicative that follows the object.
    {kObjetoComPredicativo, 2, ID_POBJ, TS_PREDICATIVO_DO_OBJETO},
    {kObjetoEPredicativo, 2, ID_PSUJ, TS_PREDICATIVO_APOS_OBJETO},
};

// The alternatives of the adjective head that are determiners.
bool AlternativaDeterminante(int k) {
    return k == NA_CARDINAL || k == NA_DEMONSTRATIVO || k == NA_INDEFINIDO || k == NA_POSSESSIVO ||
           k == NA_ALGARISMO;
}

bool Concorda(uint32_t a, uint32_t b) { return !a || !b || a == b; }

CatNaoTerminal* NaoTerminal(CatNaoTerminal* no, const Elemento& e) {
    return e.tipo == E_CATEGORIA ? static_cast<CatNaoTerminal*>(no->Filho(e.filho)) : nullptr;
}

// Calls f on each element of the expansion no matched last, in order,
// until f returns false; false then.
template <typename F>
bool CadaElemento(CatNaoTerminal* no, F f) {
    const RegraCompilada* r = no ? no->RegraCasada() : nullptr;
    const std::vector<uint8_t>* exp = no ? no->ExpansaoCasada() : nullptr;
    if (!r || !exp) return true;
    for (uint8_t k : *exp)
        if (!f(r->elementos[k])) return false;
    return true;
}

// A pre-head adjunct made of a determiner, or opened by one.
bool EhDeterminante(CatNaoTerminal* aadne) {
    bool sim = false;
    CadaElemento(aadne, [&](const Elemento& e) {
        if (e.tipo == E_CATEGORIA && e.categoria == ID_SDET) sim = true;
        if (e.tipo == E_TERMINAL && e.terminal == T_NUCLEO_ADJ)
            if (auto* f = static_cast<CatTerminal*>(aadne->Filho(e.filho)))
                sim = AlternativaDeterminante(f->ContadorAlternativa[T_NUCLEO_ADJ]);
        return !sim;
    });
    return sim;
}

bool AbreComDeterminante(CatNaoTerminal* sn) {
    bool sim = false;
    CadaElemento(sn, [&](const Elemento& e) {
        if (e.tipo != E_CATEGORIA || e.categoria != ID_AADNE) return true;
        sim = EhDeterminante(NaoTerminal(sn, e));
        return false;
    });
    return sim;
}

// The first element other than a leading coordinator is a preposition, or
// a simple indirect object that opens with one.
bool AbreComPreposicao(CatNaoTerminal* oi) {
    bool sim = false;
    CadaElemento(oi, [&](const Elemento& e) {
        if (e.tipo == E_TERMINAL && e.terminal == T_COORDENADOR) return true;
        if (e.tipo == E_TERMINAL && e.terminal == T_POI) sim = true;
        if (e.tipo == E_CATEGORIA && e.categoria == ID_OI_SIMPLES) sim = AbreComPreposicao(NaoTerminal(oi, e));
        return false;
    });
    return sim;
}

// Every adjective member of the coordination, nested ones included.
bool MembrosConcordamEmGenero(CatNaoTerminal* composto, uint32_t genero) {
    return CadaElemento(composto, [&](const Elemento& e) {
        CatNaoTerminal* m = NaoTerminal(composto, e);
        if (!m) return true;
        if (e.categoria == ID_AADND_COMPOSTO) return MembrosConcordamEmGenero(m, genero);
        return e.categoria != ID_AADND_SIMPLES || Concorda(m->LeGenero(), genero);
    });
}

// Clauses below the one tested have verbs of their own.
bool EhOracao(uint32_t categoria) { return categoria >= ID_OSADJ; }

// The first verb leaf of the match under no, nested clauses left out.
CatBasica* PrimeiroVerbo(CatNaoTerminal* no) {
    CatBasica* verbo = nullptr;
    CadaElemento(no, [&](const Elemento& e) {
        if (e.tipo == E_TERMINAL && e.verbo)
            verbo = no->Filho(e.filho);
        else if (e.tipo == E_CATEGORIA && !EhOracao(e.categoria))
            verbo = PrimeiroVerbo(NaoTerminal(no, e));
        return !verbo;
    });
    return verbo;
}

// The first verb of every predicate of a clause without a subject: the
// participle. A clause with a subject agrees with its own.
bool ParticipiosConcordam(CatNaoTerminal* no, uint32_t genero, uint32_t numero) {
    if (no->Categoria == ID_PERIODO_INDEPENDENTE && no->RegraAtual != kPeriodoSemSujeito.numero) return true;
    return CadaElemento(no, [&](const Elemento& e) {
        CatNaoTerminal* filho = NaoTerminal(no, e);
        if (!filho || EhOracao(e.categoria)) return true;
        if (e.categoria != ID_PREDICADO) return ParticipiosConcordam(filho, genero, numero);
        CatBasica* v = PrimeiroVerbo(filho);
        return !v || v->TemParticipio(v->InicioCasamento, genero, numero) != 0;
    });
}

// The one nonterminal of the expansion no matched, null when none.
CatNaoTerminal* Unico(CatNaoTerminal* no) {
    CatNaoTerminal* f = nullptr;
    CadaElemento(no, [&](const Elemento& e) { return !(f = NaoTerminal(no, e)); });
    return f;
}

// A participle clause, reached through the clause categories that lead to
// it (AADND: OSADJ; AADVO: OSADV); null for another.
CatNaoTerminal* OracaoParticipio(CatNaoTerminal* no) {
    if (no->Categoria == ID_AADVO) {
        if (no->RegraAtual != kAdverbialOracao.numero) return nullptr;
        no = Unico(no);
    }
    if (!no) return nullptr;
    const RegraLida& participio = no->Categoria == ID_OSADJ ? kAdjetivaParticipio : kAdverbialParticipio;
    if (no->RegraAtual != participio.numero) return nullptr;
    return Unico(no);
}

// The noun phrase of the object that pai's rule regra matched before the
// predicative, when it ends at its head noun; null otherwise.
CatNaoTerminal* ObjetoAcabaNoNome(CatNaoTerminal* pai, const RegraLida& regra) {
    const RegraCompilada& r = Classe(static_cast<int>(pai->Categoria)).regras[regra.numero - 1];
    auto* od = static_cast<CatNaoTerminal*>(pai->Filho(r.elementos[1].filho));
    if (!od || od->RegraAtual != kObjetoSimples.numero) return nullptr;
    CatNaoTerminal* sn = Unico(Unico(od));
    if (!sn || sn->RegraAtual != kNomeComNucleo.numero) return nullptr;
    bool noNome = false;
    CadaElemento(sn, [&](const Elemento& e) {
        noNome = e.tipo == E_TERMINAL && e.terminal == T_NUCLEO_SUBST;
        return true;
    });
    return noNome ? sn : nullptr;
}

// Whether the adjective phrase has a complement of its own.
bool TemComplemento(CatNaoTerminal* sadj) {
    return !CadaElemento(sadj, [](const Elemento& e) { return e.tipo != E_CATEGORIA || e.categoria != ID_CN; });
}

// An adjective predicative (predicativo: POBJ or PSUJ, which reach the
// adjective through adjetivo) right after the object's noun: whether it
// agrees with the noun in what the subject does not set (alvo; all of it
// for the object's predicative, which agrees with nothing else). One with
// a complement of its own is let be: "cheio de raiva", and "devido a",
// which is read as a preposition as well.
bool ConcordaComObjeto(CatNaoTerminal* pai, const RegraLida& regra, CatNaoTerminal* predicativo,
                       const RegraLida& adjetivo, const uint32_t* alvo) {
    CatNaoTerminal* simples = predicativo;
    if (predicativo->Categoria == ID_PSUJ)
        simples = predicativo->RegraAtual == kPredicativoSimples.numero ? Unico(predicativo) : nullptr;
    if (!simples || simples->RegraAtual != adjetivo.numero || TemComplemento(Unico(simples))) return true;
    CatNaoTerminal* nome = ObjetoAcabaNoNome(pai, regra);
    if (!nome) return true;
    const bool genero = Concorda(predicativo->LeGenero(), nome->LeGenero()) || (alvo && alvo[0]);
    const bool numero = Concorda(predicativo->LeNumero(), nome->LeNumero()) || (alvo && alvo[1]);
    return genero && numero;
}

ResultadoTeste Resultado(bool aceita) { return aceita ? RT_ACEITA : RT_RECUSA; }

// A name: read as one, written with a capital after a name (a surname
// that is also an adjective: "Márcio Santos", "Luísa Moreno"), or in
// capitals throughout, as an acronym ("A imagem ICO"). A capital alone is
// no name: an adjective written with one after a common noun ("As
// empresas Brasileiros") agrees.
bool EhNome(CatNaoTerminal* no, int k) {
    if (no->EhNom(k)) return true;
    char escrito[TextoItens::kMaxTextoItem + 1];
    no->Dono->TextoOriginalItem(escrito, k);
    if (EhMaiuscula(static_cast<unsigned char>(escrito[0])) != 1) return false;
    if (k > 0 && no->EhNom(k - 1)) return true;
    int letras = 0;
    for (const char* c = escrito; *c; ++c, ++letras)
        if (EhMaiuscula(static_cast<unsigned char>(*c)) != 1) return false;
    return letras >= 2;
}

// What the gender the predicative was not handed did: a simple predicative
// agreed with it and handed it up, a compound one was never held to it.
// Only a noun phrase that opens with a determiner is now let off.
ResultadoTeste Predicativo(CatNaoTerminal* psuj, uint32_t genero) {
    if (psuj->RegraAtual == kPredicativoComposto.numero) return RT_ACEITA;
    CatNaoTerminal* simples = psuj->RegraAtual == kPredicativoSimples.numero ? Unico(psuj) : nullptr;
    if (!simples) return RT_ACEITA_GENERO_DO_PAI;
    if (simples->RegraAtual == kPredicativoNome.numero && AbreComDeterminante(Unico(simples)))
        return RT_ACEITA_GENERO_DO_PAI;
    return Concorda(simples->LeGenero(), genero) ? RT_ACEITA_GENERO_DO_PAI : RT_RECUSA;
}

}  // namespace

TesteSolucao TesteDoElemento(const char* regra, int indice, int categoriaElemento) {
    for (const ElementoTestado& t : kTestados)
        if (std::strcmp(t.regra.texto, regra) == 0 && t.indice == indice &&
            t.elemento == static_cast<uint32_t>(categoriaElemento))
            return t.teste;
    return TS_NENHUM;
}

std::string TestesForaDaGramatica(const ClasseGramatica* classes) {
    auto procura = [&](const char* texto) -> const RegraCompilada* {
        for (int c = 0; c < kNumCategorias; ++c)
            for (const RegraCompilada& r : classes[c].regras)
                if (std::strcmp(r.texto, texto) == 0) return &r;
        return nullptr;
    };
    for (const RegraLida* l : kRegrasLidas)
        if (!procura(l->texto)) return std::string("no rule ") + l->texto + " for the solution tests";
    for (const ElementoTestado& t : kTestados) {
        const RegraCompilada* r = procura(t.regra.texto);
        const bool ha = r && t.indice < static_cast<int>(r->elementos.size()) &&
                        r->elementos[t.indice].teste == t.teste;
        if (!ha) return std::string(t.regra.texto) + ": no element " + std::to_string(t.indice) + " to test";
    }
    return "";
}

ResultadoTeste TestaSolucao(TesteSolucao teste, CatNaoTerminal* pai, CatBasica* filho, const uint32_t* alvo) {
    auto* no = static_cast<CatNaoTerminal*>(filho);
    switch (teste) {
        case TS_PREDICATIVO_NOMINAL:
            return Predicativo(no, alvo[0]);
        case TS_OBJETO_INDIRETO:
            return Resultado(AbreComPreposicao(no));
        case TS_APOSTO_SEM_VIRGULA: {
            const int k = no->InicioCasamento;
            if (!pai->EhAdj(k) || EhNome(pai, k)) return RT_ACEITA;
            const uint32_t g = alvo[0], n = alvo[1];
            return Resultado((!g || pai->TemAdjGenero(k, g)) && (!n || pai->TemAdjNumero(k, n)));
        }
        case TS_ADJUNTOS_COORDENADOS:
            return Resultado(MembrosConcordamEmGenero(no, alvo[0]));
        case TS_PREDICATIVO_DO_OBJETO:
            return Resultado(ConcordaComObjeto(pai, kObjetoComPredicativo, no, kPredicativoObjetoAdjetivo, nullptr));
        case TS_PREDICATIVO_APOS_OBJETO:
            return Resultado(ConcordaComObjeto(pai, kObjetoEPredicativo, no, kPredicativoAdjetivo, alvo));
        case TS_ORACAO_PARTICIPIO: {
            CatNaoTerminal* orp = OracaoParticipio(no);
            return Resultado(!orp || ParticipiosConcordam(orp, alvo[0], alvo[1]));
        }
        default:
            return RT_ACEITA;
    }
}

}  // namespace cotejo
