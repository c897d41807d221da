// Hyphenated words over a small lexicon of their elements: joining, the
// prefix hyphen rules, the compound rules and their messages. The items are
// the tokenizer's (a hyphenated word the lexicon does not hold is cut into
// word, hyphen, word).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Montagem.h"
#include "checker/Verificador.h"
#include "lexicon/TabelaCategorias.h"

namespace cotejo::teste {
namespace {

// Adds to the started library a small lexicon and a host list for suggestions. A test passes
// hospede to Montagem, and what the checker suggests then arrives in lista.
class Compostas : public ComRevisao {
protected:
    void SetUp() override {
        // The base starts the library, and the lexicon is opened after that.
        ComRevisao::SetUp();
        ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/compostas.lex").c_str(), 0), 0);
        std::memset(&lista, 0, sizeof lista);
        // No test expects 77 suggestions, so a count still at 77 shows that nothing was written to
        // the list.
        lista.quantidade = 77;  // what the host left there
        hospede.Lista = &lista;
    }

    // The entry carries its length, so the string is built from that and not from a closing NUL.
    std::string Sugestao(int n) { return std::string(lista.palavras[n].letters, lista.palavras[n].length); }

    ListaSugestoes lista;
    // The review's destination for its suggestions, as the exports make it.
    SugestoesHospede hospede;
};

TEST_F(Compostas, JoinsTouchingHyphens) {
    // Longer than the 69 characters that a buffer of 70 bytes can hold beside the NUL.
    const std::string longa(72, 'b');
    const std::string quarenta(40, 'c');
    struct Caso {
        std::string texto;
        int manterCaixa;
        int contagem;
        std::string unida;  // "?" : the buffer left as it was
    } casos[] = {
        {"guarda-chuva", 0, 3, "guarda-chuva"},
        {"guarda - chuva", 0, 1, "guarda"},
        {"bem-te-vi", 0, 5, "bem-te-vi"},
        {"Guarda-Chuva", 1, 3, "Guarda-Chuva"},
        {"Guarda-Chuva", 0, 3, "guarda-chuva"},
        {longa + "-chuva", 0, 1, "?"},
        // The second element would pass 69 characters: counted, not copied.
        {quarenta.substr(0, 34) + "-" + quarenta, 0, 3, quarenta.substr(0, 34)},
    };
    // The count is of items, hyphens included: "bem-te-vi" gives 5. Spaces around a hyphen end the
    // run, so "guarda - chuva" gives 1. Without manterCaixa the joined word is in lower case.
    for (const Caso& c : casos) {
        Montagem m(c.texto, &hospede);
        PalavraComposta& p = *m.A(0);
        // The mark tells a buffer left alone from one that was emptied. A first element of 72
        // letters leaves it as it is and still counts as one item.
        std::strcpy(p.PalavraUnida, "?");
        p.ItemAtual = 0;
        EXPECT_EQ(p.JuntaPalavraHifenizada(p.PalavraUnida, PalavraComposta::kTamPalavraUnida, c.manterCaixa),
                  c.contagem)
            << c.texto;
        EXPECT_EQ(p.PalavraUnida, c.unida) << c.texto;
    }
    // From another item, as written; ItemAtual stays.
    Montagem m("o Guarda-Chuva", &hospede);
    char b[70];
    // This form starts at the item given, here 1, after the "o".
    EXPECT_EQ(m.A(0)->JuntaPalavraHifenizadaEm(b, 70, 1), 3);
    EXPECT_STREQ(b, "Guarda-Chuva");
    EXPECT_EQ(m.A(0)->ItemAtual, 0);
}

TEST_F(Compostas, OptionConstructorFillsTheCorrectionTries) {
    Montagem m("x", &hospede);
    // The constructor that takes options fills the two trees; the one without them, used for vazia
    // below, leaves the capitals tree empty.
    PalavraComposta p(0x8, &m.T());
    char* texto = nullptr;
    EXPECT_EQ(p.OpcoesVerificacao, 0x8u);
    // One of each kind the capitals tree holds.
    for (auto [chave, forma] : {std::pair{"kwh", "kWh"}, {"phs", "pHs"}, {"kb", "KB\tkB"}, {"cnpq", "CNPq"},
                                {"unb", "UnB"}, {"javascript", "JavaScript"}, {"tvs", "TVs"}}) {
        ASSERT_EQ(p.ArvoreCaixa.BuscaArvoreLetras(chave, &texto), 1) << chave;
        EXPECT_STREQ(texto, forma);
    }
    // The call returns 0, and the tree must still answer afterwards.
    EXPECT_EQ(p.ArvoreCaixa.NaoFazNada(&p), 0);
    EXPECT_EQ(p.ArvoreCaixa.BuscaArvoreLetras("unb", &texto), 1);
    ASSERT_EQ(p.ArvoreAbreviaturas.BuscaArvoreLetras("kms", &texto), 1);
    EXPECT_STREQ(texto, "km");
    PalavraComposta vazia(&m.T());
    EXPECT_EQ(vazia.ArvoreCaixa.BuscaArvoreLetras("kwh", &texto), 0);
}

TEST_F(Compostas, PrefixHyphenRules) {
    // In the literals below an escape is cut off from a following "a", because "a" is a hex digit
    // and would be read as part of the escape.
    struct Caso {
        const char* texto;
        int resultado;
        uint32_t tipoErro;
        const char* sugestao;  // null: nothing written
        const char* mensagem;
    } casos[] = {
        {"auto-estrada", 0, 0, nullptr, ""},
        {"auto-pe\xE7" "a", 2, 6, "autope\xE7" "a", "<auto-pe\xE7" "a> n\xE3o existe."},
        {"Auto-pe\xE7" "a", 2, 6, "Autope\xE7" "a", nullptr},
        {"AUTO-pe\xE7" "a", 2, 6, "AUTOPE\xC7" "A", nullptr},
        {"anti-her\xF3i", 0, 0, nullptr, ""},
        {"anti-a\xE9reo", 2, 6, "antia\xE9reo", nullptr},
        {"super-homem", 2, 3, nullptr, ""},
        {"super-mercado", 2, 6, "supermercado", nullptr},
        // A joined form the lexicon does not read is no suggestion.
        {"micro-ondas", 2, 6, nullptr, "<micro-ondas> n\xE3o existe."},
        // After a vowel the r or s that begins the word is doubled.
        {"mini-saia", 2, 6, "minissaia", nullptr},
        {"Mini-rede", 2, 6, "Minirrede", nullptr},
        {"re-fazer", 2, 3, nullptr, nullptr},
        {"r\xE1" "dio-difus\xE3o", 2, 6, "radiodifus\xE3o", nullptr},
        // One item: the prefix written together with the rest.
        {"autoestrada", 2, 6, "auto-estrada", "<autoestrada> n\xE3o existe."},
        {"autope\xE7" "a", 0, 0, nullptr, ""},
        {"autoxyzw", 2, 3, nullptr, ""},
        {"supermercado", 0, 0, nullptr, ""},
        {"dela", 7, 3, nullptr, ""},
    };
    // The hyphen depends on the prefix as well as on the next letter: "auto-estrada" keeps it,
    // while "anti-a\xE9reo" loses it. The case of the prefix decides that of the suggestion:
    // "Auto" gives a capital first letter, and "AUTO" turns the whole word into capitals.
    for (const Caso& c : casos) {
        lista.quantidade = 77;
        Montagem m(c.texto, &hospede);
        PalavraComposta& p = *m.A(0);
        // The object has already been through the dispatch, so its state is cleared. An empty
        // Mensagem at the end then means that this call wrote none.
        p.ItemAtual = 0;
        p.TipoErro = 0;
        p.Mensagem[0] = '\0';
        EXPECT_EQ(p.ProcuraPrefixo(m.I(0)->Texto), c.resultado) << c.texto;
        EXPECT_EQ(p.TipoErro, c.tipoErro) << c.texto;
        if (c.sugestao) {
            EXPECT_EQ(lista.quantidade, 1) << c.texto;
            EXPECT_EQ(Sugestao(0), c.sugestao) << c.texto;
            // The first byte of Sugestao holds the number of suggestions here, not a letter.
            EXPECT_EQ(p.Sugestao[0], 1) << c.texto;
        } else {
            EXPECT_EQ(lista.quantidade, 77) << c.texto;
            // For kind 6 the count is set to 0 when the joined form is not in the lexicon. For
            // other kinds the byte is not compared.
            if (c.tipoErro == 6) {
                EXPECT_EQ(p.Sugestao[0], 0) << c.texto;
            }
        }
        if (c.mensagem) {
            EXPECT_STREQ(p.Mensagem, c.mensagem) << c.texto;
        }
    }
}

// A word the lexicon does not know starts with the category Ind. When a known word follows the
// prefix, the item takes that word's readings, even for "autoestrada", which is reported as
// misspelt.
TEST_F(Compostas, PrefixTogetherTakesTheReadingsOfTheRest) {
    for (const char* texto : {"autoestrada", "automercado"}) {
        Montagem m(texto, &hospede);
        ASSERT_EQ(m.I(0)->Leituras->Categoria, Ind) << texto;
        m.A(0)->ItemAtual = 0;
        m.A(0)->ProcuraPrefixo(m.I(0)->Texto);
        // The list is read again from the item, since the search may have replaced the one seen
        // before.
        ASSERT_NE(m.I(0)->Leituras, nullptr);
        EXPECT_EQ(m.I(0)->Leituras->Categoria, Sub) << texto;
    }
}

TEST_F(Compostas, PrefixBeforeAnUnknownWordKeepsBothParts) {
    Montagem m("Autoestrda", &hospede);
    PalavraComposta& p = *m.A(0);
    p.ItemAtual = 0;
    // The rest is unknown as well, so kind 10 keeps both parts for later: the prefix as written in
    // PalavraUnida and the rest in Sugestao, which holds text this time. Nothing reaches the host
    // until GeraMensagemComposta runs.
    EXPECT_EQ(p.ProcuraPrefixo(m.I(0)->Texto), 2);
    EXPECT_EQ(p.TipoErro, 10u);
    EXPECT_EQ(p.SubcodigoMensagem, 1u);
    EXPECT_STREQ(p.PalavraUnida, "Auto");
    EXPECT_STREQ(p.Sugestao, "estrda");
    EXPECT_EQ(lista.quantidade, 77);
    // The similar words of the rest, behind the prefix.
    EXPECT_EQ(p.GeraMensagemComposta(), 2);
    EXPECT_STREQ(p.Mensagem, "<Autoestrda> n\xE3o existe.");
    ASSERT_GE(lista.quantidade, 1);
    // How many similar words come, and in what order, is left open; the expected one has to be
    // somewhere among them.
    bool achou = false;
    for (int j = 0; j < lista.quantidade; ++j) achou = achou || Sugestao(j) == "Auto-estrada";
    EXPECT_TRUE(achou);
}

TEST_F(Compostas, WithoutARegisteredBufferTheVerdictIsTheSame) {
    // The destination object is still passed, but it points to no list. The result, kind and
    // message must not depend on that.
    hospede.Lista = nullptr;
    Montagem m("auto-pe\xE7" "a", &hospede);
    PalavraComposta& p = *m.A(0);
    p.ItemAtual = 0;
    EXPECT_EQ(p.ProcuraPrefixo(m.I(0)->Texto), 2);
    EXPECT_EQ(p.TipoErro, 6u);
    EXPECT_STREQ(p.Mensagem, "<auto-pe\xE7" "a> n\xE3o existe.");
    EXPECT_EQ(lista.quantidade, 77);
}

TEST_F(Compostas, CompoundRules) {
    struct Caso {
        const char* texto;
        bool reconhecida;
        uint32_t tipo, categoria, tipoErro, subcodigo;
        int itemErro;
    } casos[] = {
        {"guarda-chuva", true, 2, Sub, 3, 0, 0},
        {"guarda-costa", true, 2, Sub, 1, 7, 2},
        {"guardas-chuva", true, 2, Sub, 1, 1, 0},
        {"verde-garrafa", true, 5, Adj, 3, 0, 0},
        {"verdes-garrafas", true, 5, Adj, 1, 6, 0},
        {"navio-escola", true, 3, Sub, 3, 0, 2},
        {"navio-escolas", true, 3, Sub, 1, 1, 2},
        {"navios-escolas", true, 3, Sub, 3, 0, 0},
        {"navio-xyzq", false, 0, 0, 3, 0, 0},
        {"navio-escola-barco", false, 0, 0, 3, 0, 0},
        {"estrada-fazer", false, 0, 0, 7, 0, 0},
    };
    // TipoErro 3 goes with accepted and refused words alike, so the returned value is what tells
    // them apart. Kind 1 marks an agreement error, with its rule in SubcodigoMensagem and the
    // place in ItemErro. Places count the hyphen: in "guarda-costa" the error is at 2, the second
    // element.
    for (const Caso& c : casos) {
        Montagem m(c.texto, &hospede);
        PalavraComposta& p = *m.A(0);
        // Cleared first, so that the 0 expected for a refused word means that no category was
        // given.
        p.CategoriaComposta = 0;
        p.TipoErro = 0;
        EXPECT_EQ(p.ReconhecePalavraComposta(0) != 0, c.reconhecida) << c.texto;
        EXPECT_EQ(p.TipoComposta, c.tipo) << c.texto;
        EXPECT_EQ(p.CategoriaComposta, c.categoria) << c.texto;
        EXPECT_EQ(p.TipoErro, c.tipoErro) << c.texto;
        EXPECT_EQ(p.SubcodigoMensagem, c.subcodigo) << c.texto;
        EXPECT_EQ(p.ItemErro, c.itemErro) << c.texto;
        // NoLexico stays 0 in these cases, whether the rules accept the word or not.
        EXPECT_EQ(p.NoLexico, 0u) << c.texto;
    }
}

TEST_F(Compostas, SurdoMudosGetsItsCorrectedForm) {
    // The rules see the word in lower case.
    Montagem m("Surdo-mudos", &hospede);
    PalavraComposta& p = *m.A(0);
    EXPECT_NE(p.ReconhecePalavraComposta(0), 0);
    // The correction puts the first element in the plural too, and replaces the joined word in
    // PalavraUnida. The suggestion comes from there, so it has no capital although the text does.
    EXPECT_STREQ(p.PalavraUnida, "surdos-mudos");
    EXPECT_EQ(p.TipoErro, 2u);
    EXPECT_EQ(p.CategoriaComposta, Adj);
    EXPECT_EQ(p.GeraMensagemComposta(), 2);
    EXPECT_EQ(lista.quantidade, 1);
    EXPECT_EQ(Sugestao(0), "surdos-mudos");
}

TEST_F(Compostas, GenderAndNumberComeFromTheInflectingElement) {
    struct Caso {
        const char* texto;
        int masculino, feminino, singular, plural;
    } casos[] = {
        {"guarda-chuva", 0, 1, 1, 0},   // the second element
        {"navio-escola", 1, 0, 1, 0},   // the first
        {"verde-garrafa", 0, 0, 0, 0},  // invariable
    };
    // Argument 1 asks for masculine or singular, 2 for feminine or plural. The answer follows one
    // element's reading: "guarda-chuva" is feminine singular after "chuva". An invariable compound
    // answers 0 to all four questions.
    for (const Caso& c : casos) {
        Montagem m(c.texto, &hospede);
        PalavraComposta& p = *m.A(0);
        ASSERT_NE(p.ReconhecePalavraComposta(0), 0) << c.texto;
        EXPECT_EQ(p.CompostaTemGenero(1), c.masculino) << c.texto;
        EXPECT_EQ(p.CompostaTemGenero(2), c.feminino) << c.texto;
        EXPECT_EQ(p.CompostaTemNumero(1), c.singular) << c.texto;
        EXPECT_EQ(p.CompostaTemNumero(2), c.plural) << c.texto;
        // A value that is neither gender is answered with 0.
        EXPECT_EQ(p.CompostaTemGenero(3), 0) << c.texto;
    }
}

TEST_F(Compostas, CanonicalForms) {
    Montagem m("guarda-costas navios-escolas verde-garrafa", &hospede);
    char b[70];
    PalavraComposta& p = *m.A(0);
    // Each compound takes three items, so they start at 0, 3 and 6. One object serves for all
    // three, because each call recognises the compound at the item it is given.
    p.ReconhecePalavraComposta(0);
    ASSERT_EQ(p.FormaCanonicaComposta(b, sizeof b), 1);
    EXPECT_STREQ(b, "guarda-costa");
    p.ReconhecePalavraComposta(3);
    ASSERT_EQ(p.FormaCanonicaComposta(b, sizeof b), 1);
    // The inflecting element alone is brought to its base form: the first one here, so "escolas"
    // stays plural.
    EXPECT_STREQ(b, "navio-escolas");
    p.ReconhecePalavraComposta(6);
    // An invariable compound has no other form to give; the result is 0 and the buffer is not
    // looked at.
    EXPECT_EQ(p.FormaCanonicaComposta(b, sizeof b), 0);
}

TEST_F(Compostas, AgreementMessagesAndSuggestions) {
    struct Caso {
        const char* texto;
        const char* mensagem;
        std::vector<std::string> sugestoes;
    } casos[] = {
        {"guarda-costa", "Coloque o segundo termo no plural.", {"guarda-costas"}},
        // The second form has the other element's number changed as well.
        {"navio-escolas", "<escolas> precisa estar no singular.", {"navio-escola", "navios-escola"}},
        {"guardas-chuva", "<guardas> precisa estar no singular.", {}},
        {"verdes-garrafas", "Integrantes da palavra devem estar todas no singular.", {"verde-garrafa"}},
    };
    // The message is written in each case, but the result is 2 when suggestions go with it and 0
    // when there are none, as for "guardas-chuva".
    for (const Caso& c : casos) {
        lista.quantidade = 77;
        Montagem m(c.texto, &hospede);
        PalavraComposta& p = *m.A(0);
        p.ReconhecePalavraComposta(0);
        // GeraMensagemComposta works from the kind and subcode that the recognition has just left,
        // so the test stops if the kind is not agreement.
        ASSERT_EQ(p.TipoErro, 1u) << c.texto;
        EXPECT_EQ(p.GeraMensagemComposta(), c.sugestoes.empty() ? 0 : 2) << c.texto;
        EXPECT_STREQ(p.Mensagem, c.mensagem) << c.texto;
        EXPECT_EQ(p.Sugestao[0], static_cast<char>(c.sugestoes.size())) << c.texto;
        if (c.sugestoes.empty()) continue;
        ASSERT_EQ(lista.quantidade, c.sugestoes.size()) << c.texto;
        for (size_t j = 0; j < c.sugestoes.size(); ++j) EXPECT_EQ(Sugestao(j), c.sugestoes[j]) << c.texto;
    }
}

TEST_F(Compostas, MessagesByErrorKind) {
    Montagem m("navio-escola", &hospede);
    PalavraComposta& p = *m.A(0);
    // The state is set by hand here, to reach messages without a text that leads to them. Subcode
    // 5 has a message and no suggestion, so the list keeps its 77.
    p.ItemAtual = 0;
    p.ItensUnidos = 2;
    p.TipoErro = 1;
    p.SubcodigoMensagem = 5;
    EXPECT_EQ(p.GeraMensagemComposta(), 0);
    EXPECT_STREQ(p.Mensagem, "Os verbos devem concordar em n\xFAmero e pessoa.");
    EXPECT_EQ(lista.quantidade, 77);

    p.TipoErro = 9;
    // For kind 9 the tabs in PalavraUnida separate the forms, and each becomes a suggestion of its
    // own.
    std::strcpy(p.PalavraUnida, "d\xE1-lo\tdar-lhe\tdar-te");
    EXPECT_EQ(p.GeraMensagemComposta(), 2);
    ASSERT_EQ(lista.quantidade, 3);
    EXPECT_EQ(Sugestao(0), "d\xE1-lo");
    EXPECT_EQ(Sugestao(2), "dar-te");
    EXPECT_EQ(p.Sugestao[0], 3);

    // Not a compound by the rules, and no similar word: the elements apart.
    Montagem n("Estrada-fazer", &hospede);
    PalavraComposta& q = *n.A(0);
    q.ReconhecePalavraComposta(0);
    ASSERT_EQ(q.TipoErro, 7u);
    EXPECT_STREQ(q.Mensagem, "<estrada-fazer> n\xE3o segue regras de forma\xE7\xE3o de palavra composta.");
    // Kind 7 is a step on the way: this call turns it into 3 and replaces the message. The
    // suggestion sets spaces around the hyphen and keeps the capital of the text, while the
    // message shows the joined lower-case word.
    EXPECT_EQ(q.GeraMensagemComposta(), 2);
    EXPECT_EQ(q.TipoErro, 3u);
    EXPECT_STREQ(q.Mensagem, "<estrada-fazer> n\xE3o existe.");
    ASSERT_EQ(lista.quantidade, 1);
    EXPECT_EQ(Sugestao(0), "Estrada - fazer");

    // A kind without a message here gives 0.
    p.TipoErro = 11;
    EXPECT_EQ(p.GeraMensagemComposta(), 0);
}

TEST_F(Compostas, AReviewHandsTheHostThePrefixSuggestion) {
    // The library is started again to hand it lista through the exported call, and the lexicon is
    // opened after that. The suggestion then has to travel the whole way from VorRevisar to the
    // host, with no Montagem between.
    ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), &lista), 0);
    ASSERT_EQ(VorAbrirDicBas((std::string(COTEJO_FIXTURES_BIN) + "/compostas.lex").c_str(), 0), 0);
    VorRevisar("a auto-pe\xE7" "a", 0, 0, 0);
    EXPECT_EQ(lista.quantidade, 1);
    EXPECT_EQ(Sugestao(0), "autope\xE7" "a");
    ASSERT_EQ(VorInic(0, traco.Caminho().c_str(), nullptr), 0);  // the buffer goes with the fixture
}

// The whole-word check, on objects made with the option constructor.
TEST_F(Compostas, WholeWordCheckByItemType) {
    struct Caso {
        const char* texto;
        int item;
        uint32_t opcoes;
        int resultado;
        uint32_t tipoErro;
        const char* mensagem;  // null: not looked at
        const char* unida;     // null: not looked at
    } casos[] = {
        // A compound by the rules; the prefix search left its kind.
        {"guarda-chuva", 0, 0, 0, 3, nullptr, nullptr},
        {"guarda-chuva", 2, 0, 0, 0, nullptr, nullptr},  // second element
        {"AUTO-PE\xC7" "A", 0, 0x1, 3, 0, nullptr, nullptr},
        {"auto-pe\xE7" "a", 0, 0, 2, 6, "<auto-pe\xE7" "a> n\xE3o existe.", "auto"},
        {"xyzw", 0, 0, 2, 3, nullptr, nullptr},
        {"autope\xE7" "a", 0, 0, 0, 0, nullptr, nullptr},
        {"kms", 0, 0, 2, 9, "Grafia de abreviatura errada.", "km"},
        {"onu", 0, 0, 2, 9, "Grafia de palavra errada.", "ONU"},
        {"ONU", 0, 0, 0, 0, nullptr, nullptr},
        {"10kg", 0, 0, 2, 2, "A sugest\xE3o ser\xE1 sempre a coloca\xE7\xE3o de espa\xE7o entre o n\xFAmero e a letra.",
         "10 kg"},
        {"10h30min", 0, 0, 0, 0, nullptr, nullptr},
    };
    // A result of 0 reports nothing and 2 reports an error with its kind. The second element of a
    // compound gives 0, so the word is dealt with once, from its first element. All capitals under
    // option 0x1 give 3 and no kind. Known spellings come from the trees: "kms" leaves "km" in
    // PalavraUnida, and "onu" leaves "ONU".
    for (const Caso& c : casos) {
        Montagem m(c.texto, &hospede);
        // A fresh object takes the options of the case and carries nothing over from the dispatch.
        PalavraComposta p(c.opcoes, &m.T());
        EXPECT_EQ(p.VerificaPalavra(c.item), c.resultado) << c.texto;
        EXPECT_EQ(p.TipoErro, c.tipoErro) << c.texto;
        if (c.mensagem) {
            EXPECT_STREQ(p.Mensagem, c.mensagem) << c.texto;
        }
        if (c.unida) {
            EXPECT_STREQ(p.PalavraUnida, c.unida) << c.texto;
        }
    }
}

TEST_F(Compostas, WholeWordCheckErrorSpanOfAWordAndOfAHyphenatedRun) {
    Montagem m("a xyzw e auto-pe\xE7" "a", &hospede);
    PalavraComposta p(0, &m.T());
    ASSERT_EQ(p.VerificaPalavra(1), 2);
    // Positions count characters of the text from 0, and the end is one past the last. The four
    // letters of "xyzw" span 2 to 6.
    EXPECT_EQ(p.InicioErro, 2u);
    EXPECT_EQ(p.FimErro, 6u);
    // Item 3 is "auto", but the span covers the whole hyphenated run: nine characters from 9, so
    // the end is 18.
    ASSERT_EQ(p.VerificaPalavra(3), 2);
    EXPECT_EQ(p.InicioErro, 9u);
    EXPECT_EQ(p.FimErro, 18u);
}

// Works on the ending alone, so it needs neither a text nor the fixture. Persons 1 to 3 are
// singular and 4 to 6 plural: "\xED" "amos" gives 4, the first person plural. An ending it does
// not know, or an empty one, gives 0.
TEST(PessoaMesoclise, ByEnding) {
    const struct {
        const char* terminacao;
        int pessoa;
    } casos[] = {{"ei", 1}, {"\xE3o", 6}, {"em", 0}, {"\xED" "amos", 4}, {"ias", 2}, {"", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(PalavraComposta::PessoaTerminacaoMesoclise(c.terminacao), c.pessoa) << c.terminacao;
}

}  // namespace
}  // namespace cotejo::teste
