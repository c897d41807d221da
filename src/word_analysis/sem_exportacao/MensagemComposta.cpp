// Reached by no export: kept as a designed part of the system; the tests call it.
// The message and corrected forms of a fault that a compound check recorded.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "base/Caracteres.h"
#include "word_analysis/AtributosLeitura.h"
#include "word_analysis/PalavraComposta.h"

namespace cotejo {

namespace {

// Inflected forms are written into local buffers of this size; the hyphenated phrases built from
// them go to Sugestao, which has its own limit.
constexpr size_t kTamForma = 128;  // a lexicon word and its NUL

// The host's buffer the review writes into, null when none is registered.
ListaSugestoes* Registrada(const TextoItens* dono) {
    return dono && dono->Sugestoes ? dono->Sugestoes->Lista : nullptr;
}

// Suggestion n of the host's buffer, when one is registered. The callers
// hold TravaLexico, as every writer of that buffer does.
void EscreveSugestao(const TextoItens* dono, int n, const char* texto) {
    // With no registered buffer nothing is written, and an index outside 0 to 99 is dropped in
    // silence, so callers may count on without testing the list themselves.
    if (ListaSugestoes* lista = Registrada(dono))
        if (n >= 0 && n < 100) Cadeia2Palavra(&lista->palavras[n], texto);
}

// Sets how many entries of the list count as suggestions. It is kept apart from EscreveSugestao,
// so whoever writes slots must also set the count, or the reader sees an old one.
void DefineQuantidade(const TextoItens* dono, int n) {
    if (ListaSugestoes* lista = Registrada(dono)) lista->quantidade = static_cast<uint16_t>(n);
}

// The count of suggestions in the first byte of the host's suggestion buffer.
void MarcaSugestoes(char* sugestao, int n) {
    // Sugestao has two uses: a text while a phrase is being built, then a count in its first byte.
    // Marking it therefore destroys the text, and must come after the last use of that text.
    sugestao[0] = static_cast<char>(n);
    sugestao[2] = 0;
}

// Runs the similar-word search into the host's buffer and returns the number found. The count
// starts at 0, so a search that leaves it alone reads as nothing found.
int Semelhantes(const TextoItens* dono, const char* palavra, int fatia) {
    uint32_t n = 0;
    VerificadorGlobal.Semelhantes(Registrada(dono), palavra, &n, fatia);
    return static_cast<int>(n);
}

// The suggestion becomes the next one of the list.
void Acrescenta(const TextoItens* dono, const char* texto, int* n) {
    // The text goes into slot *n before *n grows: with *n at 0, slot 0 is filled and the count
    // becomes 1. The count grows even when no buffer is registered, so the caller's result does
    // not depend on the list.
    EscreveSugestao(dono, *n, texto);
    ++*n;
    DefineQuantidade(dono, *n);
}

// Takes Latin-1 bytes and removes the acute or circumflex, and the tilde of o. The a with tilde
// has no case and comes back unchanged, which agrees with MensagemAdverbioEmMente refusing to
// correct such a word.
char SemAcentoMente(unsigned char c) {
    switch (c) {
        case 0xE1: case 0xE2: return 'a';
        case 0xC1: case 0xC2: return 'A';
        case 0xE9: case 0xEA: return 'e';
        case 0xC9: case 0xCA: return 'E';
        case 0xED: return 'i';
        case 0xCD: return 'I';
        case 0xF3: case 0xF4: case 0xF5: return 'o';
        case 0xD3: case 0xD4: case 0xD5: return 'O';
        case 0xFA: return 'u';
        case 0xDA: return 'U';
        default: return static_cast<char>(c);
    }
}

}  // namespace

// Joins the original texts of items primeiro to ultimo, both included, putting substituto in place
// of item substituido. Hyphens are items of their own, so they are copied like the rest and the
// written shape of the compound is kept. The result is left in Sugestao.
void PalavraComposta::MontaFraseSubstituida(int primeiro, int ultimo, int substituido, const char* substituto) {
    if (!Sugestao) return;
    std::string frase;
    char texto[TextoItens::kMaxTextoItem + 1];
    for (int k = primeiro; k <= ultimo; ++k) {
        if (k == substituido) {
            frase += substituto;
        } else {
            Dono->TextoOriginalItem(texto, k);
            frase += texto;
        }
    }
    PoeSugestao(frase);
}

// Cuts the text to fit and ends it with NUL in every case. The text arrives as a separate string,
// so callers may build it out of the present content of Sugestao and store it back there.
void PalavraComposta::PoeSugestao(const std::string& texto) {
    if (!Sugestao) return;
    const size_t n = texto.size() < kTamSugestao - 1 ? texto.size() : kTamSugestao - 1;
    std::memcpy(Sugestao, texto.data(), n);
    Sugestao[n] = '\0';
}

// Gives the person of a verb ending split off by mesoclisis, numbered 1 to 6 with 4 to 6 for the
// plural: "emos" gives 4. The match is exact and in lower case; null or an unknown ending gives 0.
// The ending "ia" serves the first and third persons and is reported as 3.
int PalavraComposta::PessoaTerminacaoMesoclise(const char* terminacao) {
    // The literals with an accented i are split in two because a hex escape would otherwise take
    // in the following "a" or "e" as further hex digits.
    static const struct {
        const char* texto;
        int pessoa;
    } kTerminacoes[] = {
        {"ei", 1}, {"eis", 5}, {"emos", 4}, {"ia", 3}, {"ias", 2}, {"iam", 6},
        {"\xE1", 3}, {"\xE1s", 2}, {"\xE3o", 6}, {"\xED" "amos", 4}, {"\xED" "eis", 5},
    };
    if (!terminacao) return 0;
    for (const auto& t : kTerminacoes)
        if (std::strcmp(terminacao, t.texto) == 0) return t.pessoa;
    return 0;
}

// The element in error (a noun) in the singular; then also the first
// element with the opposite number.
void PalavraComposta::SugereSingular(const char* we, const char* wi, int* n) {
    // Here i is the first item of the compound, k the last and e the one at fault. *n is both the
    // next free slot and the running total.
    const int i = ItemAtual, k = i + ItensUnidos, e = ItemErro;
    char s1[kTamForma], s2[kTamForma];
    // A noun with readings in both genders is treated as feminine. The degree is carried over too,
    // so a diminutive is corrected to a diminutive singular and not to the plain noun.
    const int g = TemFeminino(e) ? 2 : 1;
    const int d = TemSubGrau(e, GrauDiminutivo)    ? GrauDiminutivo
                  : TemSubGrau(e, GrauAumentativo) ? GrauAumentativo
                                                   : GrauNulo;
    // Without a singular there is nothing to offer: *n stays as it was and the caller reports 0.
    if (!VerificadorGlobal.Flexiona(we, Sub, s1, g, 1, d)) return;
    MontaFraseSubstituida(i, k, e, s1);
    Acrescenta(Dono, Sugestao, n);
    // The first element is asked for in the number it lacks: one with a singular reading gets
    // number 2, the plural. A noun that does not change between numbers gives back the same text
    // and is skipped, since it would only repeat a suggestion.
    if (VerificadorGlobal.Flexiona(wi, Sub, s2, TemMasculino(i) ? 1 : 2, TemSingular(i) ? 2 : 1, 1) &&
        std::strcmp(s2, wi) != 0) {
        PoeSugestao(std::string(s2) + "-" + s1);
        Acrescenta(Dono, Sugestao, n);
    }
}

// The element in error (an adjective) in the masculine singular, with the
// second element in each of its other three forms.
void PalavraComposta::SugereMasculinoSingular(const char* we, const char* wk, int* n) {
    // Yields up to four suggestions: the compound with the faulty element corrected, then the same
    // with the last element in its other gender and number combinations.
    const int i = ItemAtual, k = i + ItensUnidos, e = ItemErro;
    char s1[kTamForma], s2[kTamForma];
    if (!VerificadorGlobal.Flexiona(we, Adj, s1, 1, 1, 1)) return;
    MontaFraseSubstituida(i, k, e, s1);
    Acrescenta(Dono, Sugestao, n);
    const int g = TemMasculino(k) ? 1 : 2, nk = TemSingular(k) ? 1 : 2;
    // Codes are 1 and 2 for both gender and number, so 3 minus a code gives the other one. For a
    // masculine singular last element, g and nk are 1 and the rows are {1,2}, {2,1} and {2,2}:
    // every form but its present one.
    const int formas[3][2] = {{g, 3 - nk}, {3 - g, nk}, {3 - g, 3 - nk}};
    for (const auto& f : formas) {
        if (!VerificadorGlobal.Flexiona(wk, Adj, s2, f[0], f[1], 1)) continue;
        // Each round starts from the previous suggestion and replaces what follows its last
        // hyphen. In "luso-brasileiro" the hyphen is at offset 4, so base is 5 and "luso-" is kept
        // for the next form. The phrase must still be in Sugestao as text, so the count may not be
        // written before the loop ends.
        char* ultimo = std::strrchr(Sugestao, '-');
        const size_t base = ultimo ? static_cast<size_t>(ultimo - Sugestao) + 1 : 0;
        PoeSugestao(std::string(Sugestao, base) + s2);
        Acrescenta(Dono, Sugestao, n);
    }
}

// Returns 2 when at least one suggestion was made and 0 otherwise. GeraMensagemComposta calls it
// while already holding TravaLexico, so the lock must allow the same thread to take it again.
int PalavraComposta::MensagemConcordanciaComposta(int subcodigo) {
    // The host's buffer is read and written all along: no suggestion search
    // of another thread may come between.
    SeguraTrava lex(TravaLexico);
    if (!Mensagem || !Sugestao) return 0;
    const int i = ItemAtual;
    const int k = i + ItensUnidos;
    const int e = ItemErro;
    char we[TextoItens::kMaxTextoItem + 1], wi[TextoItens::kMaxTextoItem + 1], wk[TextoItens::kMaxTextoItem + 1];
    Dono->TextoOriginalItem(we, e);
    Dono->TextoOriginalItem(wi, i);
    Dono->TextoOriginalItem(wk, k);
    char s1[kTamForma], s2[kTamForma];
    int n = 0;
    // Closes the cases with one suggestion. The phrase has to reach the list before the count 1 is
    // stored, because that byte overwrites the first letter of the phrase in the same buffer.
    auto uma = [&]() {
        EscreveSugestao(Dono, 0, Sugestao);
        DefineQuantidade(Dono, 1);
        Sugestao[0] = 1;
        return 2;
    };
    switch (subcodigo) {
        case 1:
            std::snprintf(Mensagem, kTamMensagem, "<%s> precisa estar no singular.", we);
            SugereSingular(we, wi, &n);
            break;
        case 2:
            std::snprintf(Mensagem, kTamMensagem, "<%s> precisa estar no masculino singular.", we);
            SugereMasculinoSingular(we, wk, &n);
            break;
        case 3:
            std::snprintf(Mensagem, kTamMensagem, "<%s> precisa estar na 3\xAA pessoa do singular.", we);
            // Mensagem is already filled when the inflection fails, so it is the return value 0,
            // and not an empty message, that tells the caller there is nothing to show.
            if (!VerificadorGlobal.FlexionaVerbo(we, Ver, s1, 1, 1, 3)) return 0;
            MontaFraseSubstituida(i, k, e, s1);
            return uma();
        case 4: {
            // Either of the two inflections below may fail, so the list is emptied first;
            // otherwise the count of an earlier word would stand when neither gives a form.
            DefineQuantidade(Dono, 0);
            std::snprintf(Mensagem, kTamMensagem, "Integrantes da palavra devem concordar nominalmente.");
            // The first element decides the categories: if it is a noun, the last is inflected as
            // an adjective, and the other way round. One suggestion adapts the faulty element to
            // the last one, the other adapts the last one to the faulty element, so the user can
            // choose which word to keep.
            const uint32_t c = EhSub(i) == 1 ? Sub : Adj;
            const uint32_t outra = c == Sub ? Adj : Sub;
            if (VerificadorGlobal.Flexiona(we, c, s1, TemMasculino(k) ? 1 : 2, TemPlural(k) ? 2 : 1, 1)) {
                MontaFraseSubstituida(i, k, e, s1);
                Acrescenta(Dono, Sugestao, &n);
            }
            if (VerificadorGlobal.Flexiona(wk, outra, s2, TemMasculino(e) ? 1 : 2, TemPlural(e) ? 2 : 1, 1)) {
                MontaFraseSubstituida(i, k, k, s2);
                Acrescenta(Dono, Sugestao, &n);
            }
            break;
        }
        case 5:
            // This case has a message but no correction: the zero byte makes Sugestao empty and
            // the method returns 0.
            Sugestao[0] = 0;
            std::snprintf(Mensagem, kTamMensagem, "Os verbos devem concordar em n\xFAmero e pessoa.");
            return 0;
        case 6:
            std::snprintf(Mensagem, kTamMensagem, "Integrantes da palavra devem estar todas no singular.");
            // Both elements are needed to build the compound, so the failure of either ends the
            // case. The second inflection is not tried when the first one fails.
            if (!VerificadorGlobal.Flexiona(we, Adj, s1, TemMasculino(e) ? 1 : 2, 1, 1) ||
                !VerificadorGlobal.Flexiona(wk, Sub, s2, TemSubGenero(k, GeneroMasculino) ? 1 : 2, 1, 1))
                return 0;
            PoeSugestao(std::string(s1) + "-" + s2);
            return uma();
        case 7: {
            // An element that can be a noun is inflected as a noun, even if it has adjective
            // readings, and its gender is read from the same category. The first element stays as
            // the user wrote it.
            const bool sub = EhSub(e) != 0;
            const int g = (sub ? TemSubGenero(e, GeneroFeminino) : TemAdjGenero(e, GeneroFeminino)) ? 2 : 1;
            std::snprintf(Mensagem, kTamMensagem, "Coloque o segundo termo no plural.");
            if (!VerificadorGlobal.Flexiona(we, sub ? Sub : Adj, s1, g, 2, 1)) return 0;
            PoeSugestao(std::string(wi) + "-" + s1);
            return uma();
        }
        default:
            Sugestao[0] = 0;
            return 0;
    }
    // The text of the last phrase is given up here; the list already has it. With n at 0 this byte
    // also makes Sugestao an empty string.
    Sugestao[0] = static_cast<char>(n);
    return n > 0 ? 2 : 0;
}

// Turns the TipoErro left by a check into message and suggestions. Kinds 7 and 8 set TipoErro to 2
// or 3 and come back through this method; those two kinds do not call it again, so the recursion
// ends at the second level.
int PalavraComposta::GeraMensagemComposta() {
    // The host's buffer is read and written all along: no suggestion search
    // of another thread may come between.
    SeguraTrava lex(TravaLexico);
    if (!Mensagem || !Sugestao) return 0;
    auto uma = [&](const char* texto) {
        EscreveSugestao(Dono, 0, texto);
        DefineQuantidade(Dono, 1);
        MarcaSugestoes(Sugestao, 1);
        return 2;
    };
    switch (TipoErro) {
        case 1:
            return MensagemConcordanciaComposta(static_cast<int>(SubcodigoMensagem));
        case 2:
            return uma(PalavraUnida);
        case 3:
            return MensagemNaoExiste();
        case 4:
            // The form made by the check is only a guess at what was meant, so it is offered only
            // if the dictionaries accept it. A refusal means no message at all.
            if (VerificadorGlobal.PalavraErrada(PalavraUnida, static_cast<int>(Dono->Fatia), Dono->MascaraDicionarios) !=
                0)
                return 0;
            std::snprintf(Mensagem, kTamMensagem, "Erro na \xEAnclise <%s>.", PalavraUnida);
            return uma(PalavraUnida);
        case 5: {
            char escrito[TextoItens::kMaxTextoItem + 1];
            Dono->TextoOriginalItem(escrito, ItemAtual);
            // The case is adjusted before the message and the suggestion are written, as both are
            // taken from PalavraUnida.
            AjustaCaixa(escrito, PalavraUnida);
            std::snprintf(Mensagem, kTamMensagem, "Erro na \xEAnclise/mes\xF3" "clise <%s>.", PalavraUnida);
            return uma(PalavraUnida);
        }
        case 6:
            // VerificaPalavra has already written the message and the single suggestion for this
            // kind; touching either here would lose them.
            return 2;
        case 7:
            return MensagemNaoComposta();
        case 8:
            return MensagemAdverbioEmMente();
        case 9:
            return MensagemAlternativas();
        case 10:
            return MensagemPrefixoSeparado();
        default:
            return 0;
    }
}

// The word does not exist: the similar words, the accent-restored form first.
int PalavraComposta::MensagemNaoExiste() {
    // PalavraUnida must hold the word on entry. The result is 2 even when no similar word is
    // found, since the message stands without suggestions.
    const int n = Semelhantes(Dono, PalavraUnida, static_cast<int>(Dono->Fatia));
    MarcaSugestoes(Sugestao, n);
    std::snprintf(Mensagem, kTamMensagem, "<%s> n\xE3o existe.", PalavraUnida);
    ListaSugestoes* lista = Registrada(Dono);
    // Bit 0x8, a missing list or an empty result leaves the order as the search gave it.
    if ((OpcoesVerificacao & 0x8) || !lista || n <= 0) return 2;
    // The restoration is given a copy, so PalavraUnida stays as it was for the caller.
    char copia[kTamPalavraUnida];
    std::snprintf(copia, sizeof copia, "%s", PalavraUnida);
    Palavra r{};
    if (VerificadorGlobal.FormaCorreta(copia, &r, Dono->Fatia) != 0) return 2;
    for (int j = 0; j < n && j < 100; ++j) {
        const Palavra& p = lista->palavras[j];
        // The length is compared first, then that many bytes, so a word that merely begins like
        // the restored form is not taken for it.
        if (p.length != r.length || std::memcmp(p.letters, r.letters, r.length) != 0) continue;
        // A swap, which keeps the count: with the restored form R at index 3, the list A, B, C, R
        // becomes R, B, C, A. If R is not in the list, nothing is moved or added.
        lista->palavras[j] = lista->palavras[0];
        lista->palavras[0] = r;
        break;
    }
    return 2;
}

// An adverb in -mente keeps no accent of its feminine adjective: then the
// unaccented form is the one suggestion, else the word does not exist.
int PalavraComposta::MensagemAdverbioEmMente() {
    const Item* item = ItemDoTexto(ItemAtual);
    // Kind 3, the word does not exist, is the outcome unless the tests below prove a feminine
    // adjective behind the adverb.
    TipoErro = 3;
    const size_t tamanho = item && item->Texto ? std::strlen(item->Texto) : 0;
    // The five letters are those of "mente", and something must be left before them. For
    // "rápidamente" the stem is "rápida" and pos is 1.
    if (tamanho > 5) {
        const std::string radical(item->Texto, tamanho - 5);
        const size_t pos = radical.find_first_of("\xE1\xE3\xE2\xE9\xEA\xED\xF3\xF5\xF4\xFA");
        if (pos != std::string::npos) {
            ListaDescr* lista = VerificadorGlobal.ConsultaCategoria(Adj, radical.c_str());
            bool feminino = false;
            // One feminine reading is enough. The answer is kept in a flag because the list is
            // released before it is used.
            for (const Descritor* d = lista; d && !feminino; d = d->Proximo) {
                uint32_t g;
                feminino = GeneroLeitura(d, &g) && g == GeneroFeminino;
            }
            VerificadorGlobal.LiberaCategoria(&lista);
            // A stem with a tilde on its a keeps it, as in "cristãmente", so it is not corrected.
            // The offset was found in the item's text but is applied to PalavraUnida, so both must
            // hold the word from its first letter; the length test keeps the write inside the
            // string.
            if (feminino && radical[pos] != '\xE3' && pos < std::strlen(PalavraUnida)) {
                TipoErro = 2;
                PalavraUnida[pos] = SemAcentoMente(static_cast<unsigned char>(PalavraUnida[pos]));
            }
        }
    }
    return GeraMensagemComposta();
}

// PalavraUnida holds the suggestions, separated by tabs.
int PalavraComposta::MensagemAlternativas() {
    int n = 0;
    // "MW" and "mW" with a tab between them fill slots 0 and 1 and give a count of 2. A tab at the
    // end adds nothing, because the loop stops at the NUL after it. At most 100 forms are taken.
    for (const char* p = PalavraUnida; *p && n < 100;) {
        const char* tab = std::strchr(p, '\t');
        const size_t m = tab ? static_cast<size_t>(tab - p) : std::strlen(p);
        const std::string forma(p, m);
        EscreveSugestao(Dono, n++, forma.c_str());
        if (!tab) break;
        p = tab + 1;
    }
    DefineQuantidade(Dono, n);
    MarcaSugestoes(Sugestao, n);
    return 2;
}

// What follows a prefix is no word: the words similar to it, each joined to
// the prefix (with a hyphen before a vowel, h, r or s).
int PalavraComposta::MensagemPrefixoSeparado() {
    char resto[kTamSugestao];
    // On entry Sugestao carries the text after the prefix and PalavraUnida the prefix itself. The
    // rest must be copied out first, as the marks written below overwrite bytes 0 and 2 of that
    // buffer.
    std::snprintf(resto, sizeof resto, "%s", Sugestao);
    const int n = Semelhantes(Dono, resto, static_cast<int>(Dono->Fatia));
    std::snprintf(Mensagem, kTamMensagem, "<%s%s> n\xE3o existe.", PalavraUnida, resto);
    MarcaSugestoes(Sugestao, 0);
    ListaSugestoes* lista = Registrada(Dono);
    // The prefix is joined only under subcode 1; otherwise the similar words are left as found.
    for (int j = 0; lista && j < n && j < 100 && SubcodigoMensagem == 1; ++j) {
        Palavra& p = lista->palavras[j];
        // Entries of other categories stay in the list without the prefix, so the positions and
        // the count n remain valid.
        if (p.info != Adj && p.info != Sub && p.info != Ver) continue;
        const size_t m = p.length < sizeof p.letters ? p.length : sizeof p.letters;
        const std::string palavra(p.letters, m);
        // An empty entry is tested apart because strchr also finds the NUL that ends its list.
        // With prefix "auto", "escola" becomes "auto-escola" and "peça" becomes "autopeça".
        const bool hifen = !palavra.empty() && std::strchr("aeiouhrs\xE1\xE2\xE9\xED\xF3\xF4\xFA", palavra[0]);
        const std::string nova = std::string(PalavraUnida) + (hifen ? "-" : "") + palavra;
        // A joined form of 44 bytes or more is not stored, and the slot keeps the bare word.
        if (nova.size() >= 44) continue;
        std::memcpy(p.letters, nova.data(), nova.size());
        p.letters[nova.size()] = '\0';
        p.length = static_cast<uint8_t>(nova.size());
    }
    MarcaSugestoes(Sugestao, n);
    return 2;
}

// Kind 7: a verb-like first element before a clitic gets the verb forms
// close to it; anything else is no word.
int PalavraComposta::MensagemNaoComposta() {
    // The host's buffer is read and written all along: no suggestion search
    // of another thread may come between.
    SeguraTrava lex(TravaLexico);
    const int i = ItemAtual;
    const int fatia = static_cast<int>(Dono->Fatia);
    const Item* item = ItemDoTexto(i);
    const Item* pronome = ItemDoTexto(i + 2);
    if (item && item->Texto && pronome && pronome->Texto && EhPronomeObliquo(i + 2) != 0) {
        // Divides the joined word where the verb ends: "compra-se" with a verb of 6 letters leaves
        // "-se" in cauda, to be put behind each verb found. The whole word is saved in unida
        // because PalavraUnida is overwritten next.
        const size_t corte = std::min<size_t>(item->Comprimento, std::strlen(PalavraUnida));
        const std::string cauda(PalavraUnida + corte);
        const std::string unida(PalavraUnida);
        const std::string base(item->Texto);
        std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", base.c_str());
        const std::string comHifen = std::string("-") + pronome->Texto;
        // A substring test: "-lo" is found inside "-los", while "-nos" is not in the list and
        // takes the other path.
        const bool oblicuoO = std::strstr("-los-las-no-nas", comHifen.c_str()) != nullptr;
        // True when another element follows the pronoun. In "-se-ia" the byte after "-se" is a
        // hyphen, and then only readings with TempoForma 12 are accepted below.
        const bool maisHifen = cauda.size() > comHifen.size() && cauda[comHifen.size()] == '-';
        const uint32_t pessoa = static_cast<uint32_t>(PessoaPro(i + 2));
        std::vector<std::string> candidatos;
        // Searches the verb and then its endings, dropping one more leading letter each time but
        // keeping at least five: "compra" is tried as "compra" and "ompra". A verb of four letters
        // or fewer is not searched at all.
        for (size_t p = 0; p + 4 < base.size() && candidatos.size() < 10; ++p) {
            uint32_t n = 0;
            VerificadorGlobal.Semelhantes(Registrada(Dono), base.c_str() + p, &n, fatia);
            ListaSugestoes* lista = Registrada(Dono);
            // The buffer is rewritten by every search: read this one's first.
            std::vector<std::string> achados;
            for (uint32_t j = 0; lista && j < n && j < 100; ++j) {
                const Palavra& r = lista->palavras[j];
                std::string t(r.letters, r.length < 35 ? r.length : 35);
                for (char& c : t) c = static_cast<char>(ConverteMinuscula(static_cast<unsigned char>(c)));
                achados.push_back(t);
            }
            for (const std::string& t : achados) {
                if (candidatos.size() >= 10) break;
                ListaDescr* leituras = VerificadorGlobal.MostraCategoria(t.c_str());
                // Only the first reading decides whether the word is a verb. The list is released
                // on this path as well as at the end of the round.
                if (!leituras || leituras->Categoria != Ver) {
                    VerificadorGlobal.LiberaCategoria(&leituras);
                    continue;
                }
                std::string candidato;
                if (oblicuoO) {
                    char verbo[kTamForma], forma[kTamPalavraUnida];
                    // For these pronouns the verb form itself changes, so the candidate is built
                    // from the lemma and from the pronoun without its first letter: "los" is
                    // passed as "os".
                    std::snprintf(verbo, sizeof verbo, "%s", leituras->Lema ? leituras->Lema : "");
                    if (FormaEnclitica(verbo, pronome->Texto + 1, forma) == 1) candidato = forma;
                } else {
                    for (const Descritor* d = leituras; d; d = d->Proximo) {
                        const AtributosVer* v = AtributosVerbo(d);
                        // The verb must have a reading in the person of the pronoun; the first
                        // that fits is enough, and the written tail is put behind it.
                        if (!v || v->Pessoa != pessoa || (maisHifen && v->TempoForma != 12)) continue;
                        candidato = t + cauda;
                        break;
                    }
                }
                VerificadorGlobal.LiberaCategoria(&leituras);
                // Candidates that would not fit PalavraUnida are dropped here, so the copy made
                // further down cuts none of them short.
                if (candidato.empty() || candidato.size() >= kTamPalavraUnida) continue;
                bool novo = true;
                for (const std::string& c : candidatos) novo = novo && c != candidato;
                if (novo) candidatos.push_back(candidato);
            }
        }
        if (!candidatos.empty()) {
            Sugestao[0] = static_cast<char>(candidatos.size());
            Sugestao[2] = 0;
            Dono->TextoOriginalItem(PalavraUnida, i);
            std::snprintf(Mensagem, kTamMensagem, "Erro na \xEAnclise <%s>.", PalavraUnida);
            DefineQuantidade(Dono, static_cast<int>(candidatos.size()));
            for (size_t j = 0; j < candidatos.size(); ++j) {
                char c[kTamPalavraUnida];
                std::snprintf(c, sizeof c, "%s", candidatos[j].c_str());
                AjustaCaixa(PalavraUnida, c);
                EscreveSugestao(Dono, static_cast<int>(j), c);
                if (ListaSugestoes* lista = Registrada(Dono)) lista->palavras[j].info = 16;
            }
            return 2;
        }
        // No verb form: the joined word again, for the search below.
        std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", unida.c_str());
    }
    // Falls back to the message for a word that does not exist, whose search rewrites both the
    // list and the count in Sugestao[0].
    TipoErro = 3;
    GeraMensagemComposta();
    if (Sugestao[0] != 0) return 2;
    // When neither side is known, a dash between them would not help, so the message goes out
    // without suggestions.
    if (EhDesconhecida(i) && EhDesconhecida(i + 2)) return 2;
    char primeiro[TextoItens::kMaxTextoItem + 1];
    Dono->TextoOriginalItem(primeiro, i);
    const char* hifen = std::strchr(PalavraUnida, '-');
    char s[2 * kTamPalavraUnida];
    // Last resort: the hyphen may have been meant as a dash. "casa-mesa" gives "casa - mesa"; only
    // the first hyphen is opened, and later ones stay in the second part.
    std::snprintf(s, sizeof s, "%s - %s", primeiro, hifen ? hifen + 1 : "");
    EscreveSugestao(Dono, 0, s);
    DefineQuantidade(Dono, 1);
    Sugestao[0] = 1;
    Sugestao[2] = 0;
    return 2;
}

}  // namespace cotejo
