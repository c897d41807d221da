// Reached by no export: kept as a designed part of the system; the tests call it.
// The spell-and-form check of one item as a checker would run it for the
// user: by the item's type, against the word lists, the lexicon, the two
// correction tries and the hyphenated-word checks.
#include <cstdio>
#include <cstring>
#include <string>

#include "checker/Verificador.h"
#include "checker/VerificadorGlobal.h"
#include "lexicon/CodigosAtributos.h"
#include "lexicon/Consulta.h"
#include "lexicon/TabelaCategorias.h"
#include "items/TextoItens.h"
#include "base/Caracteres.h"
#include "word_analysis/AtributosLeitura.h"
#include "word_analysis/PalavraComposta.h"

namespace cotejo {

namespace {

// Looks at no more than n bytes and stops at the NUL. An empty text counts as all capitals.
bool TudoMaiusculas(const char* texto, size_t n) {
    for (size_t k = 0; k < n && texto[k]; ++k)
        if (EhMaiuscula(static_cast<unsigned char>(texto[k])) == 0) return false;
    return true;
}

int ContaLeituras(const ListaDescr* l) {
    int n = 0;
    for (; l; l = l->Proximo) ++n;
    return n;
}

bool Digito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Returns 0 for nothing to report, 2 for a fault, 3 for a word passed over because of its
// capitals, 5 for a word with readings that the dictionaries refuse, and 6 for a missing accent or
// result 23 of the verb and pronoun analysis. TipoErro, PalavraUnida and the error span are left
// for GeraMensagemComposta and the caller.
int PalavraComposta::VerificaPalavra(int i) {
    // Cleared before any test, so that an early return does not leave the suggestion of the
    // previous word.
    if (Sugestao) Sugestao[0] = 0;
    ItemAtual = i;
    Item* item = ItemDoTexto(i);
    if (!item || !item->Texto || !Mensagem || !Sugestao) return 0;
    const int fatia = static_cast<int>(Dono->Fatia);
    auto errada = [&](const char* w) { return VerificadorGlobal.PalavraErrada(w, fatia, Dono->MascaraDicionarios); };
    char escrito[TextoItens::kMaxTextoItem + 1];
    Dono->TextoOriginalItem(escrito, i);
    const char* texto = item->Texto;
    // The end is one past the last character: a word of 4 starting at 10 gives 10 to 14.
    auto vao = [&] {
        InicioErro = item->Inicio;
        FimErro = item->Inicio + item->Comprimento;
    };
    auto mensagem = [&](const char* m) { std::snprintf(Mensagem, kTamMensagem, "%s", m); };
    auto umaSugestao = [&](const char* s) {
        Sugestao[0] = 1;
        Sugestao[2] = 0;
        VerificadorGlobal.EscreveSugestaoUnica(Dono->Sugestoes, s);
    };
    // Kind 9 reads PalavraUnida as a list separated by tabs; a single form without a tab makes one
    // suggestion.
    auto siglaEmMaiusculas = [&] {
        std::string maiusculas;
        for (const char* p = texto; *p; ++p)
            maiusculas += static_cast<char>(ConverteMaiuscula(static_cast<unsigned char>(*p)));
        std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", maiusculas.c_str());
        mensagem("Grafia de palavra errada.");
        TipoErro = 9;
        return 2;
    };
    // -1 when the trie has no value for the key.
    auto correcaoArvore = [&](const ArvoreLetras& arvore, const char* chave, const char* m) {
        // Gives -1 when the key is unknown and the checks go on, 0 when the user's spelling is
        // right, and 2 when it is wrong.
        char* valor = nullptr;
        if (!arvore.BuscaArvoreLetras(chave, &valor) || !valor) return -1;
        std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", escrito);
        // The value may hold several right forms, so the written text is looked for inside it. For
        // the key "mw", "mW" is found in the pair "MW", "mW" and passes; "Mw" is not, and both
        // forms are then offered.
        if (std::strstr(valor, PalavraUnida)) return 0;
        std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", valor);
        vao();
        mensagem(m);
        TipoErro = 9;
        return 2;
    };

    switch (item->TipoItem) {
        case ITEM_PALAVRA:
            break;
        case ITEM_ABREV: {
            if (OpcoesVerificacao & 0x10) return 0;
            if (!errada(texto)) return 0;
            if (int r = correcaoArvore(ArvoreAbreviaturas, texto, "Grafia de abreviatura errada."); r >= 0) return r;
            std::string semPontos;
            for (const char* p = texto; *p; ++p)
                if (*p != '.') semPontos += *p;
            // Without its points the text must be a known word, and "ac" is left out by name.
            if (errada(semPontos.c_str()) || semPontos == "ac") return 0;
            ListaDescr* lista = VerificadorGlobal.MostraCategoria(semPontos.c_str());
            if (!lista) return 0;
            // The item takes over the new list, so the old one is released first and the new one
            // is not released here. The item keeps these readings even when the next test returns
            // 0.
            VerificadorGlobal.LiberaCategoria(&item->Leituras);
            item->Leituras = lista;
            if (lista->Categoria != Sig) return 0;
            vao();
            mensagem("Abreviatura \xE9 uma sigla sem pontos. Ex. O.N.U. -> ONU");
            std::string maiusculas;
            for (char c : semPontos) maiusculas += static_cast<char>(ConverteMaiuscula(static_cast<unsigned char>(c)));
            std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", maiusculas.c_str());
            TipoErro = 2;
            return 2;
        }
        case ITEM_CONSOANTE:
            if ((OpcoesVerificacao & 0x4) || !errada(texto)) return 0;
            std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", escrito);
            // With bit 0x1 a capital letter on its own is passed over with 3 instead of being
            // reported.
            if ((OpcoesVerificacao & 0x1) && EhMaiuscula(static_cast<unsigned char>(escrito[0])) == 1) return 3;
            vao();
            mensagem("Letras isoladas desabilitadas.");
            return 2;
        case ITEM_LETRANUMERO: {
            if ((OpcoesVerificacao & 0x2) || !errada(texto)) return 0;
            std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", escrito);
            const char* p = escrito;
            while (Digito(*p)) ++p;
            // For "10h30min", p stops at the "h", the minutes "30" fit and the text is accepted.
            // The tests run left to right, so a short text ends them at its NUL before anything
            // beyond it is read.
            if (p != escrito) {
                // A time: digits, "h", minutes from 00 to 69, "min".
                if (p[0] == 'h' && p[1] >= '0' && p[1] <= '6' && Digito(p[2]) && std::strcmp(p + 3, "min") == 0)
                    return 0;
                // In "10km" the letters run to the end and form a known word, so "10 km" is
                // suggested. In "10km2" a digit stops the run and the general message about mixed
                // text is used.
                const char* fim = p;
                while (*fim && !Digito(*fim)) ++fim;
                const std::string letras(p, fim);
                if (*fim == '\0' && !errada(letras.c_str())) {
                    std::snprintf(PalavraUnida, kTamPalavraUnida, "%.*s %s", static_cast<int>(p - escrito), escrito,
                                  letras.c_str());
                    TipoErro = 2;
                    vao();
                    mensagem("A sugest\xE3o ser\xE1 sempre a coloca\xE7\xE3o de espa\xE7o entre o n\xFAmero e a letra.");
                    return 2;
                }
            }
            vao();
            mensagem("Mistura de letra e n\xFAmero.");
            return 2;
        }
        case ITEM_ARQUIVO:
        case ITEM_ENDERECO: {
            const bool arquivo = item->TipoItem == ITEM_ARQUIVO;
            if ((OpcoesVerificacao & (arquivo ? 0x40 : 0x20)) || !errada(texto)) return 0;
            std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", escrito);
            TipoErro = 3;
            vao();
            mensagem(arquivo ? "Nome de arquivo." : "Endere\xE7o de Internet.");
            return 2;
        }
        default:
            return 0;
    }

    // A word: the second element of a hyphenated word was judged with the first.
    if (i > 1 && Encostados(i - 2)) return 0;
    // Here ItensUnidos is a number of items. Three is the smallest compound, word, hyphen and
    // word, with its last item at i + 2.
    ItensUnidos = JuntaPalavraHifenizada(PalavraUnida, kTamPalavraUnida, 1);
    if (ItensUnidos >= 3) {
        const Item* ultimo = ItemDoTexto(i + ItensUnidos - 1);
        InicioErro = item->Inicio;
        FimErro = ultimo ? ultimo->Inicio + ultimo->Comprimento : item->Inicio + item->Comprimento;
        const size_t vaoTexto = FimErro - InicioErro;
        if ((OpcoesVerificacao & 0x1) && TudoMaiusculas(PalavraUnida, vaoTexto < 70 ? vaoTexto : 70)) return 3;
        char minusculas[2 * kTamPalavraUnida];
        minusculas[0] = '\0';
        JuntaPalavraHifenizada(minusculas, sizeof minusculas, 0);
        if (!errada(minusculas)) {
            const Item* pronome = ItemDoTexto(i + 2);
            // An accepted form can still hide a missing accent: after a preposition, contraction
            // or verb an infinitive is likely, so "compra-los" is probably "comprá-los". Kind 4
            // puts the new form to the dictionaries again before it is shown.
            if (ItensUnidos == 3 && TemVerPessoa(i, SegundaPessoa) && pronome &&
                Dentro(pronome->Texto, "nos-nas-los-las") &&
                (EhPre(i - 1) || EhCtr(i - 1) || EhVer(i - 1))) {
                // The last letter of the verb is at its length minus one: "compra" has 6 letters,
                // so index 5 is changed. The test below keeps that index inside the joined word.
                const size_t n = item->Comprimento < 34 ? item->Comprimento : 34;
                if (n == 0 || n > std::strlen(PalavraUnida)) return 0;
                char& c = PalavraUnida[n - 1];
                switch (c) {
                    case 'a': c = '\xE1'; break;
                    case 'e': c = '\xEA'; break;
                    case 'o': c = '\xF4'; break;
                    case 'u': c = '\xFA'; break;
                    default: return 0;
                }
                TipoErro = 4;
                return 2;
            }
            return 0;
        }
        Palavra restaurada{};
        if ((OpcoesVerificacao & 0x8) && VerificadorGlobal.FormaCorreta(PalavraUnida, &restaurada, Dono->Fatia) == 0) {
            TipoErro = 2;
            return 2;
        }
        switch (AnalisaVerboPronome()) {
            // With result 20 the compound analysis decides, and its 0 is the answer that is
            // reported as a fault.
            case 20: return AnalisaComposta() == 0 ? 2 : 0;
            case 21: case 22: return 2;
            case 23: return 6;
            default: return 0;
        }
    }

    if ((OpcoesVerificacao & 0x1) && TudoMaiusculas(escrito, sizeof escrito)) return 3;
    vao();
    const ListaDescr* leituras = item->Leituras;
    // From here to the prefix search the word has no usable reading. The steps go from accepting
    // the word to correcting it, and the first that gives an answer ends the check.
    if (!leituras || leituras->Categoria == Ind) {
        if (item->Comprimento == 1) {
            if ((OpcoesVerificacao & 0x4) || !errada(escrito)) return 0;
            InicioErro = item->Inicio;
            FimErro = item->Inicio + 1;
            mensagem("Letras isoladas desabilitadas.");
            return 2;
        }
        if (!errada(texto)) return 0;
        // An acronym written in lower case has no reading in the review.
        if (ListaDescr* lista = VerificadorGlobal.MostraCategoria(texto)) {
            // The answer is taken before the list is released. An acronym with other kinds of
            // reading is not corrected to capitals here.
            const bool sigla = lista->Categoria == Sig && SoNomesOuSiglas(lista);
            VerificadorGlobal.LiberaCategoria(&lista);
            if (sigla) return siglaEmMaiusculas();
        }
        switch (TrataAdverbioMente(i)) {
            case 1: return 0;
            // Kind 8 sends the word to MensagemAdverbioEmMente, which chooses between an accent to
            // remove and a word that does not exist.
            case 2: TipoErro = 8; return 2;
            default: break;
        }
        if (TrataDiminutivo(i) != 0) return 0;
        if (int r = correcaoArvore(ArvoreAbreviaturas, texto, "Grafia de abreviatura errada."); r >= 0) return r;
        if (OpcoesVerificacao & 0x8) {
            // On this path Sugestao keeps the corrected word itself as text, not a count; the
            // return value 6 tells the two apart from a result of 2.
            std::snprintf(Sugestao, kTamSugestao, "%s", texto);
            AjustaCaixa(escrito, Sugestao);
            Palavra restaurada{};
            if (VerificadorGlobal.FormaCorreta(Sugestao, &restaurada, Dono->Fatia) == 0) {
                TipoErro = 2;
                std::snprintf(Mensagem, kTamMensagem, "Faltou acento em '%s'.", texto);
                return 6;
            }
        }
        return ProcuraPrefixo(texto) != 0 ? 2 : 0;
    }

    // An adverb is exempt from this rejection and goes on to the tests below.
    if (errada(escrito) && leituras->Categoria != Adv) {
        std::snprintf(Mensagem, kTamMensagem, "<%s>:Dicion\xE1rio rejei\xE7\xE3o.", texto);
        return 5;
    }
    // Comes before the test by category, so that a fixed spelling such as "kHz" is settled first
    // whatever the reading is.
    if (int r = correcaoArvore(ArvoreCaixa, texto, "Grafia de palavra errada."); r >= 0) return r;
    switch (leituras->Categoria) {
        case Abrev: {
            const Item* proximo = ItemDoTexto(i + 1);
            const bool ponto = proximo && (proximo->TipoItem == ITEM_PONTO || proximo->TipoItem == ITEM_RETICENCIAS);
            // The point is demanded only when the word can be nothing but an abbreviation. A full
            // stop or an ellipsis after it already serves as that point.
            if (ContaLeituras(leituras) != 1 || ponto) return 0;
            std::snprintf(Mensagem, kTamMensagem, "<%s> n\xE3o existe.", texto);
            std::snprintf(PalavraUnida, kTamPalavraUnida, "%s.", escrito);
            umaSugestao(PalavraUnida);
            TipoErro = 6;
            return 2;
        }
        case Adj: {
            // Compares the first 11 letters, so longer forms such as the plural match too. The
            // literal is split so that the "e" is not read as part of the hex escape.
            if (std::strncmp(texto, "multiling\xFC" "e", 11) != 0) return 0;
            if (OpcoesVerificacao & 0x8) {
                std::snprintf(Sugestao, kTamSugestao, "%s", texto);
                Sugestao[6] = '\xED';
                AjustaCaixa(PalavraUnida, Sugestao);
                TipoErro = 2;
                std::snprintf(Mensagem, kTamMensagem, "Faltou acento em '%s'.", texto);
                return 6;
            }
            std::snprintf(Mensagem, kTamMensagem, "<%s> n\xE3o existe.", texto);
            std::snprintf(PalavraUnida, kTamPalavraUnida, "%s", escrito);
            // Index 6 is the second i of the word, the one that takes the accent; its case is
            // kept.
            if (std::strlen(PalavraUnida) > 6) PalavraUnida[6] = PalavraUnida[6] == 'i' ? '\xED' : '\xCD';
            umaSugestao(PalavraUnida);
            TipoErro = 6;
            return 2;
        }
        case Sig:
            // A capital first letter is enough to accept the acronym; only one that starts in
            // lower case is offered in capitals.
            if (EhMaiuscula(static_cast<unsigned char>(escrito[0])) != 0) return 0;
            return siglaEmMaiusculas();
        case Sig2:
            if (ContaLeituras(leituras) != 1) return 0;
            TipoErro = 3;
            return 2;
        default:
            return 0;
    }
}

}  // namespace cotejo
