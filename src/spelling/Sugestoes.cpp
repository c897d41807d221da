// Spelling suggestions.
#include "spelling/Sugestoes.h"

#include <cstring>
#include <utility>

#include "lexicon/Chaves.h"
#include "lexicon/FormasVerbais.h"
#include "base/Caracteres.h"
#include "spelling/Fatias.h"
#include "spelling/Fonetica.h"
#include "spelling/Grafia.h"
#include "base/MensagemErro.h"
#include "base/CodigosErro.h"

namespace cotejo {

namespace {

// The edit alphabets: literal candidates keep accents, phonetic ones need
// only plain letters since the transducer folds accents anyway.
const char TrocaLiteral[] = "a\xE1\xE3\xE2\xE0" "bc\xE7" "de\xE9\xEA" "fghi\xED" "jklmno\xF3\xF5\xF4"
                            "pqrstu\xFA\xFC" "vwxyz";
const char TrocaFonetica[] = "abc\xE7" "defghijklmnopqrstuvwxyz";
// Insertion offers the replacement letters plus '_', '-' and the apostrophe, so an edit can
// restore a lost hyphen: "guardachuva" gives "guarda-chuva".
const char InsercaoLiteral[] = "_-'a\xE1\xE3\xE2\xE0" "bc\xE7" "de\xE9\xEA" "fghi\xED" "jklmno\xF3\xF5\xF4"
                               "pqrstu\xFA\xFC" "vwxyz";
const char InsercaoFonetica[] = "_-'abc\xE7" "defghijklmnopqrstuvwxyz";
const char InicioAlfabetoCuringa[] = "1234567890._-'\xAA\xBA" "a\xE1\xE3\xE2\xE0\xE4" "bc\xE7" "de\xE9\xEA\xE8\xEB"
                                     "fghi\xED\xEE\xEC\xEF" "jklmn\xF1" "o\xF3\xF5\xF4\xF2\xF6"
                                     "pqrstu\xFA\xFC\xFB\xF9" "vwxy\xFD\xFF" "z";

// The letters '?' stands for in a tree match: the valid bytes, the usual
// letters first.
const char* AlfabetoCuringa(int* n) {
    // Built on the first call and kept, so the pointer handed out stays valid through the nested
    // '?' matches of one pattern.
    static char alfabeto[256];
    static int tamanho = -1;
    if (tamanho < 0) {
        bool usado[256] = {};
        int k = 0;
        for (const char* p = InicioAlfabetoCuringa; *p; ++p) {
            alfabeto[k++] = *p;
            usado[static_cast<uint8_t>(*p)] = true;
        }
        // The remaining valid bytes follow in code order. usado keeps a letter of the opening list
        // from coming twice, which would search the same branch twice. Byte 0 is left out.
        for (int c = 1; c < 256; ++c)
            if (LetraValida[c] && !usado[c]) alfabeto[k++] = static_cast<char>(c);
        tamanho = k;
    }
    *n = tamanho;
    return alfabeto;
}

// All steps of a search share one error word, and the loops test it to stop early. It must
// therefore be 0 before the search starts, as AconselhaPorSemelhancaImpl sees to.
bool Falhou(const BuscaSugestoes& b) { return *b.err != 0; }

// Shifts the tail right by one: 'x' at 1 in "ab#" gives "axb#". It does not check the room, so the
// caller must make sure that length is below the size of letters.
void InsereLetraCopia(Palavra* p, int pos, char c) {
    std::memmove(p->letters + pos + 1, p->letters + pos, p->length - pos);
    p->letters[pos] = c;
    ++p->length;
}

// Closes the gap at pos, which must be below length: 1 in "abc#" gives "ac#". The '#' moves along
// with the tail.
void RemoveLetraCopia(Palavra* p, int pos) {
    std::memmove(p->letters + pos, p->letters + pos + 1, p->length - pos - 1);
    --p->length;
}

// An edited word, tried as it stands or as its phonetic pattern.
void TentaEditada(Palavra* editada, bool fonetico, BuscaSugestoes& busca) {
    // A literal edit is matched letter by letter. A phonetic one is first turned into a pattern
    // whose classes may each match several spellings.
    if (!fonetico) return TentaCandidato(editada, busca);
    Palavra padrao{};
    Fonetiza(editada, &padrao, busca.err);
    if (!Falhou(busca)) TentaCandidato(&padrao, busca);
}

// Offers every key with the letters of `ref` below a node.
void ColheIguais(const NoAVL* no, const Palavra* ref, BuscaSugestoes& busca) {
    // A result of 1 means equal letters, and then keys that differ in something else may lie on
    // both sides, so both subtrees are searched. Otherwise one side is enough: right on 0, left on
    // the remaining results.
    if (!no || Falhou(busca)) return;
    uint32_t c1, c2;
    const int c = ComparaChaves(&no->palavra, ref, &c1, &c2);
    if (c == 1) {
        AcrescentaSugestaoChave(&no->palavra, busca);
        ColheIguais(no->esquerda, ref, busca);
        ColheIguais(no->direita, ref, busca);
    } else {
        ColheIguais(c == 0 ? no->direita : no->esquerda, ref, busca);
    }
}

}  // namespace

// On false, saida keeps its old value.
bool ProcuraTransicao(char letra, const EstadoExpandido* expandido, EstadoAutomato* saida) {
    for (int i = 0; i < expandido->Quantidade; ++i) {
        if (expandido->Letras[i] == letra) {
            *saida = expandido->Proximos[i];
            return true;
        }
    }
    return false;
}

// False has two meanings: no such arc, with *err still 0, or a failed append, with *err set. The
// state moves on only when both steps succeed. Letters already appended are not taken back here,
// so callers restore the length of construida.
bool AvancaLetra(char letra, EstadoAutomato* estado, Palavra* construida, uint32_t* err) {
    EstadoAutomato proximo;
    if (!Transicao(*estado, static_cast<uint8_t>(letra), &proximo)) return false;
    AcrescentaLetraPalavra(construida, letra, err);
    if (*err) return false;
    *estado = proximo;
    return true;
}

// The counterpart of AvancaLetra for the tree: same results, same duty of the caller to restore
// the length, with a cursor in place of the state.
bool AvancaCursorLetra(char letra, CursorAVL* cursor, Palavra* construida, uint32_t* err) {
    bool achou = false;
    const CursorAVL proximo = AvancaCursorAVL(*cursor, letra, &achou);
    if (!achou) return false;
    AcrescentaLetraPalavra(construida, letra, err);
    if (*err) return false;
    *cursor = proximo;
    return true;
}

// Takes a finished word that ends with '#'. The mark is dropped to build the key, which gets its
// own ending from AcrescentaFim, and a key among the slot's rejected words is not offered.
void AcrescentaSugestao(Palavra* construida, uint32_t caixaConsulta, BuscaSugestoes& busca) {
    Palavra semFim = *construida;
    --semFim.length;
    Palavra chave{};
    // A lexicon word too long for a key cannot be offered.
    if (!Palavra2Chave(&semFim, &chave, false)) return;
    AcrescentaFim(&chave, busca.err);
    if (Falhou(busca)) return;
    if (BuscaAVL(Fatias[busca.fatia].rejeitadas.palavras.raiz, &chave, false)) return;

    Palavra achado = *construida;
    achado.number = 0;
    // A word whose case cannot be fitted to the query's is dropped, unless mantem asks to keep it.
    if (!AjustaCaixaCodigo(&achado, caixaConsulta) && !busca.mantem) return;
    // The count is tested before the insertion, so a word that meets a full tree sets
    // ErroListaCheia, and this ends the whole search through Falhou.
    if (busca.arvore->quantidade >= busca.capacidade) {
        *busca.err = ErroListaCheia;
        return;
    }
    // Until puladas holds pula words, accepted words go there and are not offered. With pula at 0
    // they go straight to the result tree.
    if (busca.puladas.quantidade < busca.pula) InsereAVL(&busca.puladas, &achado, busca.err);
    else InsereAVL(busca.arvore, &achado, busca.err);
}

// Offers the same spelling once for each arc letter that names a category, with the category in
// info. Other letters are passed over. info goes back to 0 at the end so that the next use of
// construida does not inherit it.
void AcrescentaPorCategoria(Palavra* construida, uint32_t caixaConsulta, const EstadoExpandido* expandido,
                            BuscaSugestoes& busca) {
    for (int i = 0; i < expandido->Quantidade && !Falhou(busca); ++i) {
        uint8_t achou = 0;
        const uint32_t categoria = NumeroCategoria(expandido->Letras[i], &achou);
        if (!achou) continue;
        construida->info = categoria;
        AcrescentaSugestao(construida, caixaConsulta, busca);
    }
    construida->info = 0;
}

// The word here is a stored key already, so it needs no conversion before the check against the
// rejected words. Case is fitted against the query's key itself, not against a case code.
void AcrescentaSugestaoChave(const Palavra* chaveGuardada, BuscaSugestoes& busca) {
    if (BuscaAVL(Fatias[busca.fatia].rejeitadas.palavras.raiz, chaveGuardada, false)) return;
    Palavra achado = *chaveGuardada;
    const bool cabe = CompatibilizaCaixa(&achado, busca.consulta);
    if (!cabe && !busca.mantem) return;
    if (busca.arvore->quantidade >= busca.capacidade) {
        *busca.err = ErroListaCheia;
        return;
    }
    achado.number = 0;
    InsereAVL(busca.arvore, &achado, busca.err);
}

// The node's own key serves as the reference for the letters, and ColheIguais then looks for its
// equals in both subtrees.
void ColheChavesIguais(const NoAVL* no, BuscaSugestoes& busca) {
    if (!no) return;
    AcrescentaSugestaoChave(&no->palavra, busca);
    ColheIguais(no->esquerda, &no->palavra, busca);
    ColheIguais(no->direita, &no->palavra, busca);
}

// Matches the pattern from p on against the automaton by recursion, while construida collects the
// real letters of the path. Each branch puts the length of construida back to guardado, so the
// next alternative starts from the same prefix. The pattern must end with '#': running past its
// end is an internal error.
void TentaAutomato(Palavra* padrao, uint8_t p, EstadoAutomato estado, Palavra* construida, BuscaSugestoes& busca) {
    const uint8_t guardado = construida->length;
    if (p >= padrao->length) return DefineErroInterno(busca.err, "Consel: TentaAutomato - in\xED" "cio");
    const char c = padrao->letters[p];

    if (c == '#') {
        const EstadoExpandido arcos = ArcosDoEstado(estado);
        EstadoAutomato fim;
        if (!ProcuraFimPalavra(&arcos, &fim) || construida->length >= sizeof construida->letters) return;
        const uint32_t caixa = CodigoChave(busca.consulta);
        construida->letters[construida->length++] = '#';
        EstadoAutomato seguinte;
        // A '#' arc gives the word without a category. A ':' arc leads to the readings, a digit
        // and then category letters, and gives it once per category. A word with both arcs is
        // offered both ways.
        if (ProcuraTransicao('#', &arcos, &seguinte)) {
            construida->info = 0;
            AcrescentaSugestao(construida, caixa, busca);
        }
        if (!Falhou(busca) && ProcuraTransicao(':', &arcos, &seguinte)) {
            const EstadoExpandido leituras = ArcosDoEstado(seguinte);
            for (char d = '0'; d <= '9' && !Falhou(busca); ++d) {
                EstadoAutomato aposDigito;
                if (!ProcuraTransicao(d, &leituras, &aposDigito)) continue;
                const EstadoExpandido categorias = ArcosDoEstado(aposDigito);
                AcrescentaPorCategoria(construida, caixa, &categorias, busca);
            }
        }
        construida->length = guardado;
        return;
    }
    if (LetraValida[static_cast<uint8_t>(c)]) {
        EstadoAutomato proximo = estado;
        if (AvancaLetra(c, &proximo, construida, busca.err)) TentaAutomato(padrao, p + 1, proximo, construida, busca);
        construida->length = guardado;
        return;
    }
    if (EhClasseFonetica(c)) {
        const ClasseFonetica& classe = ClasseDe(c);
        // One pattern character may consume several arcs or none: a two-letter alternative walks
        // two arcs, while an empty one skips the inner loop and goes on from the same state at p +
        // 1.
        for (int a = 0; a < classe.quantidade && !Falhou(busca); ++a) {
            EstadoAutomato atual = estado;
            bool andou = true;
            for (const char* l = classe.alternativas[a]; *l && andou; ++l)
                andou = AvancaLetra(*l, &atual, construida, busca.err);
            if (andou && !Falhou(busca)) TentaAutomato(padrao, p + 1, atual, construida, busca);
            construida->length = guardado;
        }
        return;
    }
    if (c == '?') {
        const EstadoExpandido arcos = ArcosDoEstado(estado);
        // Only the arcs that exist are followed, so no alphabet is needed here. Arcs whose byte is
        // not a valid letter are no match for '?'.
        for (int i = 0; i < arcos.Quantidade && !Falhou(busca); ++i) {
            if (!LetraValida[static_cast<uint8_t>(arcos.Letras[i])]) continue;
            AcrescentaLetraPalavra(construida, arcos.Letras[i], busca.err);
            if (!Falhou(busca)) TentaAutomato(padrao, p + 1, arcos.Proximos[i], construida, busca);
            construida->length = guardado;
        }
        return;
    }
    if (c == '*') {
        // '*' is tried first as nothing, then as one letter followed by the same '*': "a*#"
        // becomes "a#", then "a?*#". The pattern is edited in place and put back on each way out,
        // because the callers go on using it.
        RemoveLetraCopia(padrao, p);
        TentaAutomato(padrao, p, estado, construida, busca);
        construida->length = guardado;
        InsereLetraCopia(padrao, p, '*');
        if (Falhou(busca)) return;
        // Each further letter under '*' makes the pattern one longer, so the room must be tested
        // before the insertion.
        if (padrao->length >= sizeof padrao->letters) {
            *busca.err = ErroPalavraLonga;
            return;
        }
        InsereLetraCopia(padrao, p, '?');
        TentaAutomato(padrao, p, estado, construida, busca);
        construida->length = guardado;
        RemoveLetraCopia(padrao, p);
        return;
    }
    DefineErroInterno(busca.err, "TentaAutomato (2)");
}

// The same match as TentaAutomato, over the slot's key tree. Wildcards are expanded in copies, so
// padrao is left unchanged. construida only enforces the length limit here: what gets offered is
// the stored key.
void TentaDicAVL(Palavra* padrao, uint8_t p, CursorAVL cursor, Palavra* construida, BuscaSugestoes& busca) {
    const uint8_t guardado = construida->length;
    if (p >= padrao->length) return DefineErroInterno(busca.err, "Consel: TentaDicAVL - in\xED" "cio");
    const char c = padrao->letters[p];

    if (c == '#') {
        bool achou = false;
        // In the keys the letters are followed by ':', so the pattern's '#' is matched by a step
        // on ':'. Without such a step the path is just the beginning of longer keys.
        const CursorAVL fim = AvancaCursorAVL(cursor, ':', &achou);
        if (!achou) return;
        AcrescentaLetraPalavra(construida, '#', busca.err);
        if (!Falhou(busca)) ColheChavesIguais(fim.no, busca);
        construida->length = guardado;
        return;
    }
    if (LetraValida[static_cast<uint8_t>(c)]) {
        CursorAVL proximo = cursor;
        if (AvancaCursorLetra(c, &proximo, construida, busca.err))
            TentaDicAVL(padrao, p + 1, proximo, construida, busca);
        construida->length = guardado;
        return;
    }
    if (EhClasseFonetica(c)) {
        const ClasseFonetica& classe = ClasseDe(c);
        for (int a = 0; a < classe.quantidade && !Falhou(busca); ++a) {
            CursorAVL atual = cursor;
            bool andou = true;
            for (const char* l = classe.alternativas[a]; *l && andou; ++l)
                andou = AvancaCursorLetra(*l, &atual, construida, busca.err);
            if (andou && !Falhou(busca)) TentaDicAVL(padrao, p + 1, atual, construida, busca);
            construida->length = guardado;
        }
        return;
    }
    if (c == '?') {
        int n = 0;
        const char* alfabeto = AlfabetoCuringa(&n);
        // The cursor has no list of arcs to read, so each letter of the alphabet is put in place
        // of '?' and tried at the same p. A letter that no key continues with fails at its first
        // step.
        for (int i = 0; i < n && !Falhou(busca); ++i) {
            Palavra copia = *padrao;
            copia.letters[p] = alfabeto[i];
            TentaDicAVL(&copia, p, cursor, construida, busca);
            construida->length = guardado;
        }
        return;
    }
    if (c == '*') {
        Palavra sem = *padrao;
        RemoveLetraCopia(&sem, p);
        TentaDicAVL(&sem, p, cursor, construida, busca);
        construida->length = guardado;
        if (Falhou(busca)) return;
        Palavra com = *padrao;
        // In a full pattern the '*' itself turns into '?', and so stands for exactly one letter.
        if (com.length >= sizeof com.letters) com.letters[p] = '?';
        else InsereLetraCopia(&com, p, '?');
        TentaDicAVL(&com, p, cursor, construida, busca);
        construida->length = guardado;
        return;
    }
    DefineErroInterno(busca.err, "Consel: TentaDicAVL - fim");
}

// Runs one pattern through the basic lexicon, if open, and then through the slot's tree, adding to
// the same result tree. puladas is emptied in between, so the skip count starts anew for the
// second dictionary.
void TentaCandidato(Palavra* padrao, BuscaSugestoes& busca) {
    LimpaArvore(&busca.puladas);
    Palavra construida{};
    if (LexicoBasico.Aberto) TentaAutomato(padrao, 0, EstadoInicial(), &construida, busca);
    if (!Falhou(busca)) {
        LimpaArvore(&busca.puladas);
        construida = Palavra{};
        TentaDicAVL(padrao, 0, InicioDicAVL(busca.fatia), &construida, busca);
    }
    LimpaArvore(&busca.puladas);
}

void GeraSugestoes(Palavra* chave, bool transpoe, bool apaga, bool troca, bool insere, bool fonetico, bool todas,
                   BuscaSugestoes& busca) {
    Palavra padrao{};
    // The phonetic pattern of the unedited key is tried whatever the flags say, so words that
    // sound alike are found even when no edit is asked for.
    Fonetiza(chave, &padrao, busca.err);
    if (Falhou(busca)) return;
    TentaCandidato(&padrao, busca);
    if (Falhou(busca)) return;

    Palavra w{};
    Chave2PalavraMinuscula(chave, &w);
    // With n counting the '#', "casa#" has n = 5, and n > 4 asks for at least four letters, n > 5
    // for five. Short words are spared edits because almost anything is near them; todas lifts
    // these limits. The edits start at index 1, so the first letter stays.
    const int n = w.length;  // the letters and the '#'

    if ((n > 4 && transpoe) || todas) {
        // The last swap joins the last two letters and leaves the '#' alone: "casa#" gives "csaa#"
        // and "caas#".
        for (int i = 1; i <= n - 3 && !Falhou(busca); ++i) {
            Palavra e = w;
            std::swap(e.letters[i], e.letters[i + 1]);
            TentaEditada(&e, fonetico, busca);
        }
    }
    if ((n > 5 && apaga) || todas) {
        // Stops at the last letter, n - 2: "casas#" gives "csas#", "caas#", "cass#" and "casa#".
        for (int i = 1; i <= n - 2 && !Falhou(busca); ++i) {
            Palavra e = w;
            RemoveLetraCopia(&e, i);
            TentaEditada(&e, fonetico, busca);
        }
    }
    if ((n > 5 && troca) || todas) {
        const char* alfabeto = fonetico ? TrocaFonetica : TrocaLiteral;
        for (int i = 1; i <= n - 2 && !Falhou(busca); ++i) {
            for (const char* l = alfabeto; *l && !Falhou(busca); ++l) {
                Palavra e = w;
                e.letters[i] = *l;
                TentaEditada(&e, fonetico, busca);
            }
        }
    }
    if ((n > 4 && insere) || todas) {
        const char* alfabeto = fonetico ? InsercaoFonetica : InsercaoLiteral;
        // Goes one further than the other edits: inserting at n - 1, the place of the '#', adds a
        // letter after the last one, as in "casa#" to "casas#".
        for (int i = 1; i <= n - 1 && !Falhou(busca); ++i) {
            for (const char* l = alfabeto; *l && !Falhou(busca); ++l) {
                Palavra e = w;
                // InsereLetraCopia does not check the room. The break leaves the inner loop, and
                // the error just set ends the outer one.
                if (e.length >= sizeof e.letters) {
                    *busca.err = ErroPalavraLonga;
                    break;
                }
                InsereLetraCopia(&e, i, *l);
                TentaEditada(&e, fonetico, busca);
            }
        }
    }
}

// Reached by no export: kept as a designed part of the system.
void EnumeraAutomato(EstadoAutomato inicio, AcaoEnumeracao acao, void* arg1, void* arg2, Palavra* palavra,
                     bool doisPontosTermina, void* arg3, uint32_t* err) {
    // A depth-first walk with its own stack in place of recursion. An entry keeps a state, the
    // next arc to try there and the length of the word at that point.
    struct Pendente {
        EstadoAutomato estado;
        uint8_t arco;
        uint8_t tamanho;
    };
    constexpr int MaxPendentes = 44;
    Pendente pilha[MaxPendentes];
    int topo = 0;
    EstadoAutomato atual = inicio;
    uint8_t arco = 0;
    bool mais = true;
    for (;;) {
        // The current state has no arc left: go back to the latest one that has, and cut the word
        // to the prefix it had there.
        if (!mais) {
            if (topo == 0) return;
            const Pendente& p = pilha[--topo];
            atual = p.estado;
            arco = p.arco;
            palavra->length = p.tamanho;
            mais = true;
        }
        const EstadoExpandido arcos = ArcosDoEstado(atual);
        // A letter that covering added leads to the shared dead state, which
        // has no arc: no word lies below it.
        if (arcos.Quantidade == 0 && arco == 0 && !arcos.Final) {
            mais = false;
            continue;
        }
        if (arco >= arcos.Quantidade) return DefineErroInterno(err, "Consel: EnumeraAutomato -- transi\xE7\xE3o imposs\xEDvel");
        const char letra = arcos.Letras[arco];
        const EstadoAutomato proximo = arcos.Proximos[arco];
        ++arco;
        if (arco == arcos.Quantidade) mais = false;
        // An end arc hands acao the word closed with '#', which is then removed so that the
        // sibling arcs continue from the same prefix. Without doisPontosTermina a ':' is walked
        // like a letter, and the entries below it become part of the word.
        if (letra == '#' || (letra == ':' && doisPontosTermina)) {
            AcrescentaLetraPalavra(palavra, '#', err);
            if (*err) return;
            acao(arg1, arg2, palavra, arg3, err);
            --palavra->length;
            if (*err) return;
            continue;
        }
        // A state is pushed only if it has arcs left, so a chain of single-arc states takes no
        // room on the stack.
        if (mais) {
            if (topo == MaxPendentes) return DefineErroInterno(err, "Consel: EnumeraAutomato -- estouro da pilha");
            pilha[topo++] = Pendente{atual, arco, palavra->length};
        }
        AcrescentaLetraPalavra(palavra, letra, err);
        if (*err) return;
        atual = proximo;
        arco = 0;
        mais = true;
    }
}

// modo 0 searches by sound alone, 1 adds edits matched literally, and 2 adds edits matched by
// sound. An early return on a bad slot, word or mode leaves quantidade unwritten.
void AconselhaPorSemelhancaImpl(const Palavra* palavra, uint32_t modo, void* vetor, uint16_t* quantidade,
                                uint32_t* err, uint32_t fatia) {
    const uint16_t capacidade = CapacidadeVetor(vetor);
    if (!FatiaExiste(fatia)) return DefineErroInterno(err, "Consel: fatia fora de 0 a 10");
    Palavra copia = *palavra, chave{};
    if (!Palavra2Chave(&copia, &chave, false)) {
        *err = ErroLetraInvalida;
        return;
    }
    *err = 0;
    AcrescentaFim(&chave, err);
    if (*err) {
        *err = ErroPalavraLonga;
        return;
    }
    if (modo > 2) return DefineErroInterno(err, "JDV_int: AconselhaPorSemelhancaImpl");

    ArvorePalavras arvore{};
    // Case misfits are kept and no word is skipped. The search holds pointers to arvore and chave,
    // which must outlive it.
    BuscaSugestoes busca{&arvore, capacidade, &chave, true, 0, err, fatia};
    const bool edita = modo != 0;
    GeraSugestoes(&chave, edita, edita, edita, edita, modo == 2, false, busca);
    // Runs even if the search failed, so the suggestions found before, say, ErroListaCheia still
    // reach the caller along with the error.
    ArvoreParaVetor(&arvore, vetor, quantidade, true);
    LimpaArvore(&arvore);
}

}  // namespace cotejo
