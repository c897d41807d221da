// What a save and the close may write, and where: slot 1's list whatever
// the other slots did, nothing after the close, nothing through a link that
// took the list's place, and a list over the stores' limit refused with its
// own code.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "ambiente.h"

namespace cotejo {
namespace {

using teste::Le;

class Fechamento : public teste::AmbienteListas {};

// Slot 1's list opened, then another store opened or saved, then a word
// added to slot 1: the close writes that word to slot 1's file, and the
// other store's file is left as it was.
TEST_F(Fechamento, KeepsSlotOneAfterAnotherSlotsOpenOrSave) {
    enum Outro { Abre, Salva, AbreRejeitadas, SalvaRejeitadas };
    for (Outro outro : {Abre, Salva, AbreRejeitadas, SalvaRejeitadas}) {
        SCOPED_TRACE(outro);
        ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
        const std::string um = Arquivo("um.txt", "antes\n");
        const std::string dois = Arquivo("dois.txt", "outra\n");
        ASSERT_EQ(VorAbrirDicUsu(um.c_str(), 1, 1), 0);
        ASSERT_EQ(VorAbrirDicUsu(dois.c_str(), 2, 1), 0);
        switch (outro) {
        case Abre: ASSERT_EQ(VorAbrirDicUsu(dois.c_str(), 1, 2), 0); break;
        case Salva: ASSERT_EQ(VorSalvarDicUsu(dois.c_str(), 2, 1), 0); break;
        case AbreRejeitadas: ASSERT_EQ(VorAbrirDicRej(dois.c_str(), 2), 0); break;
        case SalvaRejeitadas:
            ASSERT_EQ(VorAbrirDicRej(dois.c_str(), 2), 0);
            ASSERT_EQ(VorSalvarDicRej(dois.c_str(), 2), 0);
            break;
        }
        ASSERT_EQ(VorAdicionarDicUsu("depois", 1, 1), 0);
        EXPECT_EQ(VorFechaJDV(), 0);
        EXPECT_EQ(Le(um), "antes\ndepois\n");
        EXPECT_EQ(Le(dois), "outra\n");
    }
}

// After the close the stores hold nothing: a save is refused with its
// code and the file keeps its words, until a list is loaded again.
TEST_F(Fechamento, SaveAfterTheCloseIsRefused) {
    const std::string u = Arquivo("u.txt", "casa\n");
    const std::string r = Arquivo("r.txt", "ruim\n");
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), 0);
    ASSERT_EQ(VorAbrirDicRej(r.c_str(), 3), 0);
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 1, 1), 0);
    ASSERT_EQ(VorSalvarDicUsu(u.c_str(), 1, 1), 0);
    ASSERT_EQ(VorFechaJDV(), 0);
    const std::string salvo = Le(u);
    EXPECT_EQ(VorSalvarDicUsu(u.c_str(), 1, 1), VOR_ERRO_SEM_LISTA);
    EXPECT_EQ(VorSalvarDicRej(r.c_str(), 3), VOR_ERRO_SEM_LISTA);
    // A word added to a released store is no list to write over the file.
    EXPECT_EQ(VorAdicionarDicUsu("bola", 1, 1), 0);
    EXPECT_EQ(VorSalvarDicUsu(u.c_str(), 1, 1), VOR_ERRO_SEM_LISTA);
    EXPECT_EQ(Le(u), salvo);
    EXPECT_EQ(Le(r), "ruim\n");
    // Loaded again, it is saved again.
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), 0);
    ASSERT_EQ(VorAdicionarDicUsu("bola", 1, 1), 0);
    EXPECT_EQ(VorSalvarDicUsu(u.c_str(), 1, 1), 0);
    EXPECT_EQ(Le(u), "bola\ncasa\nmesa\n");
}

// Words added to a store between the close and the next VorInic are not
// the list it held: after the VorInic a save of that store is still
// refused, in slot 1 and in another slot, and the files keep their words
// until the list is loaded again.
TEST_F(Fechamento, WordsAddedAfterTheCloseAreNoListAfterVorInic) {
    for (int fatia : {1, 2}) {
        SCOPED_TRACE(fatia);
        const std::string u = Arquivo("u.txt", "casa\nmesa\n");
        const std::string r = Arquivo("r.txt", "ruim\n");
        ASSERT_EQ(VorAbrirDicUsu(u.c_str(), fatia, 1), 0);
        ASSERT_EQ(VorAbrirDicRej(r.c_str(), fatia), 0);
        ASSERT_EQ(VorFechaJDV(), 0);
        ASSERT_EQ(VorAdicionarDicUsu("bola", fatia, 1), 0);
        char feia[] = "feia";
        ASSERT_EQ(VorAdicionarDicRej(feia, fatia), 0);
        ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
        EXPECT_EQ(VorSalvarDicUsu(u.c_str(), fatia, 1), VOR_ERRO_SEM_LISTA);
        EXPECT_EQ(VorSalvarDicRej(r.c_str(), fatia), VOR_ERRO_SEM_LISTA);
        // Nor does a word added after the VorInic make the fragment a list.
        ASSERT_EQ(VorAdicionarDicUsu("gato", fatia, 1), 0);
        EXPECT_EQ(VorSalvarDicUsu(u.c_str(), fatia, 1), VOR_ERRO_SEM_LISTA);
        EXPECT_EQ(VorFechaJDV(), 0);
        EXPECT_EQ(Le(u), "casa\nmesa\n");
        EXPECT_EQ(Le(r), "ruim\n");

        ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
        ASSERT_EQ(VorAbrirDicUsu(u.c_str(), fatia, 1), 0);
        ASSERT_EQ(VorAdicionarDicUsu("bola", fatia, 1), 0);
        EXPECT_EQ(VorSalvarDicUsu(u.c_str(), fatia, 1), 0);
        EXPECT_EQ(Le(u), "bola\ncasa\nmesa\n");
        ASSERT_EQ(VorFechaJDV(), 0);
        ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    }
}

// A save refused because its store holds no list names no target for
// the close, in this life or after a VorInic; a store the close targets
// that holds no list and took no word counts as saved; and a failed
// dictionary save leaves the close to save the rejected list all the same.
TEST_F(Fechamento, RefusedSaveLeavesTheCloseItsOwnTargets) {
    const std::string u = Arquivo("u.txt", "casa\n");
    const std::string r = Arquivo("r.txt", "ruim\n");
    ASSERT_EQ(VorAbrirDicRej(r.c_str(), 1), 0);
    EXPECT_EQ(VorSalvarDicUsu(u.c_str(), 1, 1), VOR_ERRO_SEM_LISTA);
    char pior[] = "pior";
    ASSERT_EQ(VorAdicionarDicRej(pior, 1), 0);
    EXPECT_EQ(VorFechaJDV(), 0);
    EXPECT_EQ(Le(r), "pior\nruim\n");
    EXPECT_EQ(Le(u), "casa\n");

    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    EXPECT_EQ(VorSalvarDicUsu(u.c_str(), 1, 1), VOR_ERRO_SEM_LISTA);
    EXPECT_EQ(VorSalvarDicRej(r.c_str(), 1), VOR_ERRO_SEM_LISTA);
    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    EXPECT_EQ(VorFechaJDV(), 0);

    // A path too long to remember leaves an empty target over a store
    // that holds nothing to save.
    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    EXPECT_EQ(VorSalvarDicUsu(("/" + std::string(150, 'c')).c_str(), 1, 1), VOR_ERRO_ABERTURA);
    EXPECT_EQ(VorFechaJDV(), 0);

    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), 0);
    ASSERT_EQ(VorAbrirDicRej(r.c_str(), 1), 0);
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 1, 1), 0);
    char feia[] = "feia";
    ASSERT_EQ(VorAdicionarDicRej(feia, 1), 0);
    ASSERT_EQ(::chmod(u.c_str(), 0444), 0);
    EXPECT_EQ(VorFechaJDV(), VOR_ERRO_ABERTURA);
    EXPECT_EQ(Le(u), "casa\n");
    EXPECT_EQ(Le(r), "feia\npior\nruim\n");
}

// A close leaves a list that nothing changed as it stands: a word that
// another writer put in the file since the load stays.
TEST_F(Fechamento, CloseDoesNotRewriteAnUnchangedList) {
    const std::string u = Arquivo("u.txt", "# meu\ncasa\n");
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), 0);
    teste::Escreve(u, "# meu\ncasa\noutra\n");
    EXPECT_EQ(VorFechaJDV(), 0);
    EXPECT_EQ(Le(u), "# meu\ncasa\noutra\n");

    // Saved, then nothing added: the close does not write it again.
    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), 0);
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 1, 1), 0);
    ASSERT_EQ(VorSalvarDicUsu(u.c_str(), 1, 1), 0);
    teste::Escreve(u, Le(u) + "terceira\n");
    EXPECT_EQ(VorFechaJDV(), 0);
    EXPECT_EQ(Le(u), "casa\nmesa\noutra\nterceira\n");
}

// A list whose path became a link after the load is not written through
// the link; a list that was a link when it was loaded is saved through it.
TEST_F(Fechamento, NeverSavesThroughALinkThatTookTheListsPlace) {
    const std::string u = Arquivo("u.txt", "casa\n");
    const std::string outra = Arquivo("outra.txt", "alheia\n");
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), 0);
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 1, 1), 0);
    ASSERT_EQ(::unlink(u.c_str()), 0);
    ASSERT_EQ(::symlink(outra.c_str(), u.c_str()), 0);
    EXPECT_EQ(VorSalvarDicUsu(u.c_str(), 1, 1), VOR_ERRO_ABERTURA);
    EXPECT_EQ(VorFechaJDV(), VOR_ERRO_ABERTURA);
    EXPECT_EQ(Le(outra), "alheia\n");

    ASSERT_EQ(VorInic(0, Caminho("t").c_str(), &lista_), 0);
    ASSERT_EQ(VorAbrirDicUsu(u.c_str(), 1, 1), 0);
    ASSERT_EQ(VorAdicionarDicUsu("mesa", 1, 1), 0);
    EXPECT_EQ(VorSalvarDicUsu(u.c_str(), 1, 1), 0);
    EXPECT_EQ(VorAdicionarDicUsu("bola", 1, 1), 0);
    EXPECT_EQ(VorFechaJDV(), 0);
    EXPECT_EQ(Le(outra), "alheia\nbola\nmesa\n");
}

// A list over 65,535 words: the open says so with its own code, and an
// add to the full store says the same.
TEST_F(Fechamento, ListOverTheStoresLimitHasItsOwnCode) {
    std::string setentaMil;
    for (int i = 0; i < 70000; ++i) setentaMil += "w" + std::to_string(100000 + i) + "\n";
    const std::string u = Arquivo("u.txt", setentaMil);
    EXPECT_EQ(VorAbrirDicUsu(u.c_str(), 2, 1), VOR_ERRO_LISTA_CHEIA);
    EXPECT_EQ(VorAdicionarDicUsu("zebra", 2, 1), VOR_ERRO_LISTA_CHEIA);
    EXPECT_EQ(VorSalvarDicUsu(u.c_str(), 2, 1), VOR_ERRO_ABERTURA);
    EXPECT_EQ(Le(u), setentaMil);
}

}  // namespace
}  // namespace cotejo
