// What a word store knows of the file its list comes from and goes to: the
// file a load did not read whole, the file it is up to date with, and
// whether it holds a list that a save may write.
#pragma once
#include <sys/types.h>

#include <climits>
#include <cstdint>

namespace cotejo {

// The paths the guards below compare. They are allocated when the store's
// list is first opened or saved, where running out of memory can still be
// reported, so that a store never used costs nothing.
struct CaminhosLista {
    char incompleto[PATH_MAX];  // the real path of the file not read whole
    // The path the store is up to date with, as named: room for more than
    // any path the engine hands a store (139 characters, checked where it
    // opens and saves lists), so that a recorded path is never one cut.
    char emDia[160];
    char emDiaReal[PATH_MAX];   // and where it led
};

// The file that the last load into a store did not read whole. The store
// then lacks some of its words, so no save writes the store over it until
// a load into the store succeeds. The mark is set before the load and
// taken off only when the load returned 0, so that no path of a load that
// failed, memory running out included, leaves the file unmarked: marking
// allocates nothing. A mark whose real path memory did not allow takes
// every file for the marked one, as no other can then be told apart.
class ArquivoIncompleto {
public:
    // `real`: room for the real path, or null.
    void Marca(const char* caminho, char* real);
    void Desmarca() { marcado_ = false; }
    bool Marcado() const { return marcado_; }
    // The same file by its identity, or by its real path should an editor
    // have put a new file in its place.
    bool Eh(const char* caminho) const;

private:
    bool marcado_ = false;
    bool semMemoria_ = false;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
    const char* real_ = nullptr;
};

// The file a store was last read whole from or written to, by the path it
// was named by and by its real path, and whether the store changed since:
// a close leaves a list that nothing changed as it is, so that a word
// another process added to the file meanwhile stays. A path that now
// leads elsewhere, as when a link took the list's place, is never written
// through. Recording allocates nothing.
class ArquivoEmDia {
public:
    void Registra(const char* caminho, CaminhosLista* caminhos);
    void Esquece() { caminhos_ = nullptr; }
    void Muda() { mudou_ = true; }
    // The real path a save by this same path must reach, or null.
    const char* DestinoEsperado(const char* caminho) const;
    bool NadaMudou(const char* caminho) const;

private:
    bool mudou_ = false;
    const CaminhosLista* caminhos_ = nullptr;  // null: up to date with no file
};

// What a store holds: a list loaded since the close last released it, or
// words added to a store that is not released. A store stays released
// until a load, or until the engine starts again while it took no word
// since the release: words added in between are not the list it held. A
// save of a store that holds no list would write an empty list, or such
// a fragment, over the user's file.
struct EstadoLista {
    ArquivoIncompleto incompleto;
    ArquivoEmDia emDia;
    CaminhosLista* caminhos = nullptr;
    bool carregada = false;
    bool acrescida = false;
    bool liberada = false;

    // The room for the paths; false when memory ran out.
    bool Reserva();
    // Marks the file whatever happens; false when the room for its paths
    // could not be had, and the load must not run.
    bool AntesDeCarregar(const char* caminho);
    void DepoisDeCarregar(const char* caminho, uint32_t err);
    // After a write of the whole list to the file.
    void DepoisDeGravar(const char* caminho) { emDia.Registra(caminho, caminhos); }
    void Acrescenta();
    // Also gives back the room of the paths unless a mark needs it.
    void Libera();
    // The engine started again: as in a new process, unless words came
    // into the store since its release.
    void Reinicia() {
        if (!acrescida) liberada = false;
    }
    bool TemLista() const { return carregada || (acrescida && !liberada); }
};

}  // namespace cotejo
