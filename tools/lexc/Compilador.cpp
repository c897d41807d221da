/*
 * Turns a list of letter strings ending in '#' into the binary image of a minimal automaton,
 * packed in pages of 256 sixteen-bit cells followed by bitmap records. The strings are coded,
 * sorted and fed to the builder, which numbers a state only after the states it leads to. The
 * packer relies on that order: it places targets first, then writes each state with their final
 * page and entry cell. When there are more distinct letter sets than the limit, covers are chosen
 * between the two stages, and this has to happen before placing starts. Errors met while packing
 * are held in one string that stops the walk, and no image is written then.
 */
#include "Compilador.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <unordered_map>

#include "Cobertura.h"
#include "lexicon/Automato.h"

namespace cotejo {

namespace {

// Marks three absences: an arc whose target is not registered yet, a free slot of the hash table,
// and a packer without a dead state.
constexpr uint32_t Nenhum = 0xFFFFFFFF;
// A page number gets 15 bits: 7 in the pointer cell and 8 in its second cell.
constexpr unsigned MaximoPaginas = 32768;  // what a cell can name
// A branching cell keeps its two top bits for its kind, which leaves 14 for the record number.
constexpr unsigned MaximoMapas = 16384;    // what a branching cell can name
// Only this many recent pages are searched for room; free cells of an older page stay unused.
constexpr unsigned PaginasAbertas = 8;
constexpr unsigned CodigoFim = 1;          // '#'

struct Arco {
    uint32_t Destino;
    // Has to stay below 64: it is a bit position in the record and shares the high byte of a cell
    // with two kind bits.
    uint8_t Codigo;
};

// The minimal automaton, built incrementally from strings in code order:
// a state is registered once no later string can change it, and a
// registered state equal to it takes its place.
class Construtor {
public:
    Construtor() { abertos_.resize(1); }

    // Strings must come in ascending code order without repeats. After codes 5 6 1, the string 5 7
    // 1 shares one letter: depths 3 and 2 are closed, depth 1 gets an arc for 7, and depths 2 and
    // 3 are opened afresh.
    void Adiciona(const std::vector<uint8_t>& w) {
        std::size_t comum = 0;
        while (comum < anterior_.size() && comum < w.size() && anterior_[comum] == w[comum]) ++comum;
        // Deepest first, because a state can be compared with registered ones only once its own
        // targets have numbers.
        for (std::size_t d = anterior_.size(); d > comum; --d) Fecha(d);
        if (abertos_.size() < w.size() + 1) abertos_.resize(w.size() + 1);
        for (std::size_t d = comum; d < w.size(); ++d) {
            // The target stays unset until Fecha registers the state one level down.
            abertos_[d].Arcos.push_back({Nenhum, w[d]});
            abertos_[d + 1].Arcos.clear();
            abertos_[d + 1].Final = d + 1 == w.size();
        }
        anterior_ = w;
    }

    // Closes the path of the last string and registers the initial state, whose number it returns.
    // With no strings at all, that is a non-final state without arcs.
    uint32_t Termina() {
        for (std::size_t d = anterior_.size(); d > 0; --d) Fecha(d);
        return Registra(abertos_[0]);
    }

    std::size_t NumEstados() const { return inicio_.size(); }
    std::size_t NumArcos() const { return arcos_.size(); }
    bool Final(uint32_t s) const { return final_[s]; }
    unsigned NumArcosDe(uint32_t s) const { return num_[s]; }
    const Arco* ArcosDe(uint32_t s) const { return arcos_.data() + inicio_[s]; }
    // Only a non-final state with exactly one arc fits the single-letter cell; a final state or
    // one without arcs needs a record to say so.
    bool Ramificado(uint32_t s) const { return num_[s] != 1 || final_[s]; }

    // The state's bitmap record when it is written exactly.
    uint64_t Mapa(uint32_t s) const {
        // Codes start at 1, so bit 0 is free for the final flag. A final state with letters 3 and
        // 5 gives 1 + 8 + 32 = 41.
        uint64_t mapa = final_[s] ? 1 : 0;
        for (unsigned k = 0; k < num_[s]; ++k) mapa |= uint64_t(1) << ArcosDe(s)[k].Codigo;
        return mapa;
    }

private:
    struct Aberto {
        std::vector<Arco> Arcos;
        bool Final = false;
    };

    void Fecha(std::size_t d) {
        uint32_t id = Registra(abertos_[d]);
        // The parent's last arc is the one on the current path; its earlier arcs were closed
        // before it was added.
        abertos_[d - 1].Arcos.back().Destino = id;
        abertos_[d].Arcos.clear();
    }

    static uint64_t Espalha(const std::vector<Arco>& arcos, bool final) {
        uint64_t h = final ? 0x9E3779B97F4A7C15ull : 0x632BE59BD9B4E019ull;
        for (const Arco& a : arcos) {
            h ^= (uint64_t(a.Destino) << 8 | a.Codigo) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h *= 0xFF51AFD7ED558CCDull;
        }
        return h ^ (h >> 29);
    }

    bool Igual(uint32_t s, const Aberto& a) const {
        // Comparing target numbers is enough: equal targets were already merged into one number,
        // so equal arcs mean equal continuations.
        if (final_[s] != a.Final || num_[s] != a.Arcos.size()) return false;
        const Arco* b = ArcosDe(s);
        for (std::size_t i = 0; i < a.Arcos.size(); ++i)
            if (b[i].Destino != a.Arcos[i].Destino || b[i].Codigo != a.Arcos[i].Codigo) return false;
        return true;
    }

    // Returns the number of an equal state if there is one, otherwise appends the state and
    // numbers it. Numbers therefore grow from the targets towards the initial state, which
    // EstadosCobriveis depends on.
    uint32_t Registra(const Aberto& a) {
        // At most half of the slots are used, so the probe below always meets either an equal
        // state or a free slot. With 1024 slots, the table grows when 512 states are registered.
        if ((inicio_.size() + 1) * 2 > tabela_.size()) Cresce();
        std::size_t mascara = tabela_.size() - 1;
        for (std::size_t i = Espalha(a.Arcos, a.Final) & mascara;; i = (i + 1) & mascara) {
            if (tabela_[i] == Nenhum) {
                uint32_t id = uint32_t(inicio_.size());
                inicio_.push_back(uint32_t(arcos_.size()));
                num_.push_back(uint8_t(a.Arcos.size()));
                final_.push_back(a.Final);
                arcos_.insert(arcos_.end(), a.Arcos.begin(), a.Arcos.end());
                tabela_[i] = id;
                return id;
            }
            if (Igual(tabela_[i], a)) return tabela_[i];
        }
    }

    void Cresce() {
        // The size stays a power of two, since the probes wrap with a mask.
        std::vector<uint32_t> nova(std::max<std::size_t>(1024, tabela_.size() * 2), Nenhum);
        std::size_t mascara = nova.size() - 1;
        for (uint32_t s = 0; s < inicio_.size(); ++s) {
            std::vector<Arco> arcos(ArcosDe(s), ArcosDe(s) + num_[s]);
            // Must give the same hash as when the state was first registered. The states are known
            // to differ, so a free slot is all that is looked for.
            std::size_t i = Espalha(arcos, final_[s]) & mascara;
            while (nova[i] != Nenhum) i = (i + 1) & mascara;
            nova[i] = s;
        }
        tabela_.swap(nova);
    }

    // Indexed by depth: the states on the path of the last string, which may still gain arcs.
    // Entries are reused from string to string.
    std::vector<Aberto> abertos_;
    std::vector<uint8_t> anterior_;
    // For each registered state, where its run begins in arcos_; num_ holds the length of that
    // run.
    std::vector<uint32_t> inicio_;
    std::vector<uint8_t> num_;
    std::vector<bool> final_;
    std::vector<Arco> arcos_;
    std::vector<uint32_t> tabela_;
};

using Celulas = std::array<uint16_t, 256>;

// Lays the states out in pages, targets before the states that reach them,
// so every cell can be written as soon as its state is placed.
class Empacotador {
public:
    // Keeps references to the automaton and the options, so both must outlive the packer.
    Empacotador(const Construtor& a, const OpcoesCompilacao& o) : a_(a), opcoes_(o) {
        // One slot more for the dead state of covering.
        pagina_.assign(a.NumEstados() + 1, 0);
        entrada_.assign(a.NumEstados() + 1, 0);
        colocado_.assign(a.NumEstados() + 1, false);
        // Pages reserved at the front are never opened, so they stay blank and the first state
        // lands on page PaginaInicial.
        for (unsigned p = 0; p < o.PaginaInicial; ++p) NovaPagina(false);
    }

    // From now on every branching state names its set's cover; each letter the
    // cover adds leads to the dead state, a branching state with the empty
    // record, placed first so that every page can point to it.
    void Cobre(std::unordered_map<uint64_t, uint64_t> cobertura, std::vector<bool> cobrivel) {
        cobertura_ = std::move(cobertura);
        cobrivel_ = std::move(cobrivel);
        // One past the last real number: the extra slot made in the constructor. The automaton's
        // own arrays have no entry for it, hence the checks in Final and Ramificado.
        morto_ = uint32_t(a_.NumEstados());
    }

    bool Coloca(uint32_t raiz, std::string* erro) {
        if (morto_ != Nenhum) ColocaEstado(morto_);
        Visita(raiz);
        if (!erro_.empty()) {
            *erro = erro_;
            return false;
        }
        return true;
    }

    void Escreve(uint32_t raiz, std::vector<uint8_t>* imagem) const {
        unsigned paginas = std::max<unsigned>(unsigned(celulas_.size()), opcoes_.PaginasMinimas);
        // Filled with zeros, so pages added only to reach the minimum are blank.
        imagem->assign(TamanhoCabecalhoLexico + std::size_t(paginas) * TamanhoPagina + mapas_.size() * TamanhoMapa, 0);
        uint8_t* h = imagem->data();
        h[0] = 7;
        h[1] = 4;
        h[PosicaoMarcaEncadeada] = opcoes_.Encadear ? 1 : 0;
        GravaU16(h + PosicaoNumPaginas, uint16_t(paginas));
        GravaU16(h + PosicaoNumMapas, uint16_t(mapas_.size()));
        // Each entry slot of the header names the same initial state in three bytes: page low,
        // page high, cell.
        for (unsigned i = 0; i < NumEstadosEntrada; ++i) {
            GravaU16(h + PosicaoEstadosEntrada + 3 * i, pagina_[raiz]);
            h[PosicaoEstadosEntrada + 3 * i + 2] = entrada_[raiz];
        }
        uint8_t* p = h + TamanhoCabecalhoLexico;
        for (const Celulas& c : celulas_)
            for (uint16_t w : c) GravaU16(p, w), p += 2;
        // Records start after the padded page count, not after the last page that holds cells.
        p = h + TamanhoCabecalhoLexico + std::size_t(paginas) * TamanhoPagina;
        for (uint64_t m : mapas_)
            for (unsigned b = 0; b < 8; ++b) *p++ = uint8_t(m >> (8 * b));
    }

    unsigned NumPaginas() const { return std::max<unsigned>(unsigned(celulas_.size()), opcoes_.PaginasMinimas); }
    unsigned NumMapas() const { return unsigned(mapas_.size()); }
    std::size_t NumAcrescentadas() const { return acrescentadas_; }

private:
    struct Aberta {
        unsigned Numero;
        // Lets single-arc states on this page share one pointer cell per target instead of each
        // spending its own.
        std::unordered_map<uint32_t, uint8_t> Ponteiros;  // target state -> cell pointing to it
        std::unordered_map<uint32_t, uint8_t> Altas;      // target state -> second cell of a high-page pointer
    };

    static void GravaU16(uint8_t* p, uint16_t v) {
        p[0] = uint8_t(v & 0xFF);
        p[1] = uint8_t(v >> 8);
    }

    void Visita(uint32_t s) {
        // States are shared, so one may be reached again after it was placed. Once an error is
        // set, the rest of the walk falls through here.
        if (colocado_[s] || !erro_.empty()) return;
        const Arco* arcos = a_.ArcosDe(s);
        for (unsigned i = 0; i < a_.NumArcosDe(s); ++i) Visita(arcos[i].Destino);
        if (erro_.empty()) ColocaEstado(s);
    }

    unsigned NovaPagina(bool aberta) {
        // celulas_ and ocupadas_ grow together, both indexed by page number.
        unsigned n = unsigned(celulas_.size());
        celulas_.push_back(Celulas{});
        ocupadas_.emplace_back();
        if (aberta) {
            abertas_.push_back(Aberta{n, {}, {}});
            // Opening a ninth page drops the oldest from the search; its cells remain in celulas_.
            // This shifts the elements of abertas_, so no reference to one may be kept across the
            // call.
            if (abertas_.size() > PaginasAbertas) abertas_.erase(abertas_.begin());
        }
        return n;
    }

    // Numbers records in order of first use. At the limit it sets the error and returns 0; the
    // state being written is then finished with that number, but the walk stops and the image is
    // never produced.
    uint16_t RegistroMapa(uint64_t mapa) {
        auto it = indiceMapas_.find(mapa);
        if (it != indiceMapas_.end()) return it->second;
        if (mapas_.size() >= std::min(MaximoMapas, opcoes_.LimiteMapas)) {
            erro_ = "mais de 16.384 registros de letras distintos";
            return 0;
        }
        uint16_t r = uint16_t(mapas_.size());
        mapas_.push_back(mapa);
        indiceMapas_.emplace(mapa, r);
        return r;
    }

    bool Final(uint32_t s) const { return s != morto_ && a_.Final(s); }
    bool Ramificado(uint32_t s) const { return s == morto_ || a_.Ramificado(s); }

    // The state's arcs, with the letters its cover adds leading to the dead state.
    void MontaSaidas(uint32_t s) {
        // Fills the shared list that Tenta reads, so it has to run for this state before the first
        // attempt to place it.
        saidas_.clear();
        if (s == morto_) return;
        saidas_.assign(a_.ArcosDe(s), a_.ArcosDe(s) + a_.NumArcosDe(s));
        if (cobertura_.empty() || !a_.Ramificado(s) || !cobrivel_[s]) return;
        uint64_t exato = a_.Mapa(s);
        // For an exact set 0x28 (letters 3 and 5) covered by 0x38, the difference is 0x10, so
        // letter 4 gets an arc to the dead state.
        uint64_t extras = cobertura_.at(exato) & ~exato;
        for (unsigned c = 1; c < 64; ++c)
            if (extras >> c & 1) saidas_.push_back({morto_, uint8_t(c)});
    }

    // Tries the open pages and opens a new one only when none has room.
    void ColocaEstado(uint32_t s) {
        MontaSaidas(s);
        // On its target's page a single-arc state needs one cell and no pointer, so that page is
        // tried first if it is still open.
        if (!Ramificado(s)) {
            unsigned destino = pagina_[saidas_[0].Destino];
            for (Aberta& p : abertas_)
                if (p.Numero == destino && Tenta(s, p)) return;
        }
        // Newest page first.
        for (std::size_t k = abertas_.size(); k-- > 0;)
            if (Tenta(s, abertas_[k])) return;
        if (celulas_.size() >= MaximoPaginas) {
            erro_ = "o l\xC3\xA9xico passa de 32.768 p\xC3\xA1ginas";
            return;
        }
        NovaPagina(true);
        // The page is empty here, so a refusal means that no page could take the state.
        if (!Tenta(s, abertas_.back())) erro_ = "estado que n\xC3\xA3o cabe numa p\xC3\xA1gina";
    }

    // Finds free cells, none of them in `evitar`, lowest first.
    int Livre(const std::bitset<256>& ocupadas, const std::vector<uint8_t>& evitar) const {
        for (unsigned i = 0; i < 256; ++i)
            if (!ocupadas[i] && std::find(evitar.begin(), evitar.end(), uint8_t(i)) == evitar.end()) return int(i);
        return -1;
    }

    // Works in two steps: first it reserves each cell the state needs, then it writes them. A
    // false return happens only in the first step and leaves the page unchanged, so the caller can
    // go on to another page.
    bool Tenta(uint32_t s, Aberta& pag) {
        const unsigned numero = pag.Numero;
        std::bitset<256>& ocupadas = ocupadas_[numero];
        Celulas& celulas = celulas_[numero];
        const unsigned n = unsigned(saidas_.size());
        const Arco* arcos = saidas_.data();
        const bool ramificado = Ramificado(s);
        std::vector<uint8_t> reservadas;

        auto reserva = [&]() -> bool {
            int c = Livre(ocupadas, reservadas);
            if (c < 0) return false;
            reservadas.push_back(uint8_t(c));
            return true;
        };
        // The cell(s) a pointer to t from this page needs besides its own; the
        // high-page second cell is shared by every pointer of the page to t.
        std::vector<std::pair<uint32_t, uint8_t>> altasNovas;
        auto precisaAlta = [&](uint32_t t) -> bool {
            // A page below 128 fits in the pointer cell itself, beside the entry cell.
            if (pagina_[t] < 128 || pag.Altas.count(t)) return true;
            // Two arcs of this state may lead to the same high page target before anything is
            // written; they share the pending cell.
            for (auto& [alvo, cel] : altasNovas)
                if (alvo == t) return true;
            if (!reserva()) return false;
            altasNovas.push_back({t, reservadas.back()});
            return true;
        };

        int celulaEstado = -1;
        int ponteiro = -1;     // kind 1: the cell it follows
        bool novoPonteiro = false;
        bool tipo0 = false;
        if (ramificado) {
            for (unsigned i = 0; i < 256 && celulaEstado < 0; ++i) {
                if (ocupadas[i]) continue;
                bool cabe = true;
                for (unsigned k = 0; k < n && cabe; ++k) {
                    // An arc's cell lies its code after the state cell, wrapping at 256: from cell
                    // 250, letter 10 uses cell 4.
                    unsigned c = (i + arcos[k].Codigo) & 0xFF;
                    cabe = !ocupadas[c] && c != i;
                }
                if (cabe) celulaEstado = int(i);
            }
            if (celulaEstado < 0) return false;
            reservadas.push_back(uint8_t(celulaEstado));
            // Reserved before the second cells are looked for, or Livre could hand out one of the
            // arc cells.
            for (unsigned k = 0; k < n; ++k) reservadas.push_back(uint8_t((celulaEstado + arcos[k].Codigo) & 0xFF));
            for (unsigned k = 0; k < n; ++k)
                if (!precisaAlta(arcos[k].Destino)) return false;
        } else {
            uint32_t t = arcos[0].Destino;
            if (!reserva()) return false;
            celulaEstado = reservadas.back();
            // Meaningful only because the target is already placed; an unplaced state would look
            // as if it were on page 0.
            if (pagina_[t] == numero) {
                tipo0 = true;
            } else if (auto it = pag.Ponteiros.find(t); it != pag.Ponteiros.end()) {
                // The existing cell holds a complete pointer, and if the target's page is high its
                // second cell exists too, so nothing more is reserved.
                ponteiro = it->second;
            } else {
                if (!reserva()) return false;
                ponteiro = reservadas.back();
                novoPonteiro = true;
                if (!precisaAlta(t)) return false;
            }
        }
        // Chain hops in front of the state cell: the state is entered at the first.
        int entrada = celulaEstado;
        uint8_t salto1 = 0, salto2 = 0;
        if (opcoes_.Encadear) {
            if (!reserva()) return false;
            salto1 = reservadas.back();
            if (!reserva()) return false;
            salto2 = reservadas.back();
            entrada = salto1;
        }

        // Everything fits: write the cells.
        for (uint8_t c : reservadas) ocupadas[c] = true;
        for (auto& [t, cel] : altasNovas) {
            // Page 300 is 0x12C. With entry cell 5 and this second cell at 9, the second cell
            // holds 0x2C05 and the pointer to it is 0x8109.
            celulas[cel] = uint16_t((pagina_[t] & 0xFF) << 8 | entrada_[t]);
            pag.Altas[t] = cel;
        }
        auto ponteiroPara = [&](uint32_t t) -> uint16_t {
            // Page 5 with entry cell 10 gives 0x050A; the top bit stays clear, which tells it from
            // a high-page pointer.
            if (pagina_[t] < 128) return uint16_t(pagina_[t] << 8 | entrada_[t]);
            return uint16_t(0x8000 | ((pagina_[t] >> 8) & 0x7F) << 8 | pag.Altas[t]);
        };
        if (ramificado) {
            uint64_t mapa = Final(s) ? 1 : 0;
            for (unsigned k = 0; k < n; ++k) {
                // Built from the outgoing list, added letters included, so a covered state ends up
                // naming its cover's record.
                mapa |= uint64_t(1) << arcos[k].Codigo;
                uint8_t c = uint8_t((celulaEstado + arcos[k].Codigo) & 0xFF);
                celulas[c] = ponteiroPara(arcos[k].Destino);
                // An arc cell is a full pointer and can serve later single-arc states. If the
                // target already has a pointer on this page, the earlier one is kept.
                pag.Ponteiros.emplace(arcos[k].Destino, c);
            }
            // Asked for only once the state is sure to fit, so refused attempts do not use up
            // record numbers.
            uint16_t r = RegistroMapa(mapa);
            celulas[celulaEstado] = uint16_t(0x8000 | r);
        } else {
            uint32_t t = arcos[0].Destino;
            uint16_t codigo = uint16_t(arcos[0].Codigo) << 8;
            if (tipo0) {
                // Letter 5 with its target entered at cell 12 of this page gives 0x050C.
                celulas[celulaEstado] = uint16_t(codigo | entrada_[t]);
            } else {
                if (novoPonteiro) {
                    celulas[ponteiro] = ponteiroPara(t);
                    pag.Ponteiros.emplace(t, uint8_t(ponteiro));
                }
                // The same letter through a pointer in cell 20 gives 0x4514.
                celulas[celulaEstado] = uint16_t(0x4000 | codigo | ponteiro);
            }
        }
        if (opcoes_.Encadear) {
            // The first hop names the second, and the second names the state cell with the top bit
            // set to end the chain.
            celulas[salto1] = salto2;
            celulas[salto2] = uint16_t(0x8000 | celulaEstado);
        }
        pagina_[s] = uint16_t(numero);
        entrada_[s] = uint8_t(entrada);
        // Set last, when page and entry are known; the states that lead here read both.
        colocado_[s] = true;
        if (ramificado && s != morto_) acrescentadas_ += n - a_.NumArcosDe(s);
        return true;
    }

    const Construtor& a_;
    const OpcoesCompilacao& opcoes_;
    std::vector<uint16_t> pagina_;
    std::vector<uint8_t> entrada_;
    std::vector<bool> colocado_;
    std::vector<Celulas> celulas_;
    std::vector<std::bitset<256>> ocupadas_;
    std::vector<Aberta> abertas_;
    std::vector<uint64_t> mapas_;
    std::unordered_map<uint64_t, uint16_t> indiceMapas_;
    std::unordered_map<uint64_t, uint64_t> cobertura_;  // exact set -> record, when covering
    std::vector<bool> cobrivel_;                         // the states that may name a cover
    uint32_t morto_ = Nenhum;
    // One buffer is enough: Visita finishes the targets before it fills this for the state itself.
    std::vector<Arco> saidas_;  // the arcs of the state being placed
    std::size_t acrescentadas_ = 0;
    std::string erro_;
};

// The states that may name a cover: those of the word part, which no path
// from the initial state reaches through a ':'. The lookups walk the fields
// after it letter by letter and act on a letter without descending to the
// end of the string. A state's targets have lower numbers than the state.
std::vector<bool> EstadosCobriveis(const Construtor& a) {
    constexpr uint8_t CodigoDoisPontos = 2;
    std::vector<bool> apos(a.NumEstados(), false);
    // Descending numbers visit a state before its targets, so its mark is complete when it is
    // passed on. A state shared by a path with ':' and one without is marked, and so stays exact.
    for (uint32_t s = uint32_t(a.NumEstados()); s-- > 0;)
        for (unsigned k = 0; k < a.NumArcosDe(s); ++k)
            if (apos[s] || a.ArcosDe(s)[k].Codigo == CodigoDoisPontos) apos[a.ArcosDe(s)[k].Destino] = true;
    apos.flip();
    return apos;
}

// The distinct letter sets of the branching states, each with its number of
// states that may be covered, in set order.
std::vector<UsoMapa> ConjuntosDeLetras(const Construtor& a, const std::vector<bool>& cobrivel) {
    std::unordered_map<uint64_t, UsoMapa> contagem;
    for (uint32_t s = 0; s < a.NumEstados(); ++s) {
        if (!a.Ramificado(s)) continue;
        // A set can be counted and fixed at once: five coverable states and one exact state give
        // Estados 5 and Fixo true.
        UsoMapa& u = contagem.try_emplace(a.Mapa(s), UsoMapa{a.Mapa(s), 0, false}).first->second;
        if (cobrivel[s])
            ++u.Estados;
        else
            u.Fixo = true;
    }
    std::vector<UsoMapa> usos;
    for (auto& [mapa, uso] : contagem) usos.push_back(uso);
    // The map's iteration order is unspecified, and the merging breaks ties by position in this
    // list; sorting keeps the resulting image the same from run to run.
    std::sort(usos.begin(), usos.end(), [](const UsoMapa& x, const UsoMapa& y) { return x.Mapa < y.Mapa; });
    return usos;
}

}  // namespace

// On failure it returns false with a message in `erro` and leaves `imagem` and the statistics
// untouched. `estatisticas` may be null.
bool CompilaCadeias(const std::vector<std::string>& cadeias, const OpcoesCompilacao& opcoes,
                    std::vector<uint8_t>* imagem, EstatisticasCompilacao* estatisticas, std::string* erro) {
    std::vector<std::vector<uint8_t>> codigos;
    codigos.reserve(cadeias.size());
    for (const std::string& s : cadeias) {
        std::vector<uint8_t> c;
        c.reserve(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            // The cast keeps bytes above 127 from becoming negative indices.
            uint8_t k = MapaCodigos[static_cast<uint8_t>(s[i])];
            // '#' must be the last character and appear nowhere else: "ab#" passes, "a#b" fails at
            // the '#', and "ab" fails at its last letter. No accepted string is then a proper
            // prefix of another.
            if (k == 0 || (k == CodigoFim) != (i + 1 == s.size())) {
                *erro = "cadeia com caractere sem c\xC3\xB3" "digo de letra ou '#' fora do fim: " + s;
                return false;
            }
            c.push_back(k);
        }
        codigos.push_back(std::move(c));
    }
    // Sorted by code rather than by byte, as the builder needs; repeats are dropped and do not
    // count in the statistics.
    std::sort(codigos.begin(), codigos.end());
    codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
    // The header stores the page count in 16 bits.
    if (opcoes.PaginaInicial >= MaximoPaginas || opcoes.PaginasMinimas > 0xFFFF) {
        *erro = "n\xC3\xBAmero de p\xC3\xA1ginas fora do formato";
        return false;
    }

    Construtor automato;
    for (const auto& c : codigos) automato.Adiciona(c);
    uint32_t raiz = automato.Termina();

    Empacotador empacotador(automato, opcoes);
    std::vector<bool> cobrivel = EstadosCobriveis(automato);
    const std::vector<UsoMapa> usos = ConjuntosDeLetras(automato, cobrivel);
    const unsigned limite = std::min(opcoes.LimiteMapas, MaximoMapas);
    // One record fewer is allowed for the covers because the dead state needs the empty one. If
    // fixed sets or exact bits prevent enough merging, RegistroMapa reports the excess during
    // placing. `cobrivel` is moved from here, so it may not be read afterwards.
    if (usos.size() > limite) empacotador.Cobre(EscolheCoberturas(usos, limite - 1), std::move(cobrivel));
    if (!empacotador.Coloca(raiz, erro)) return false;
    empacotador.Escreve(raiz, imagem);
    if (estatisticas) {
        estatisticas->Cadeias = codigos.size();
        estatisticas->Estados = automato.NumEstados();
        estatisticas->Arcos = automato.NumArcos();
        estatisticas->Paginas = empacotador.NumPaginas();
        estatisticas->Mapas = empacotador.NumMapas();
        estatisticas->LetrasAcrescentadas = empacotador.NumAcrescentadas();
        estatisticas->Conjuntos = unsigned(usos.size());
        estatisticas->MapasFixos = unsigned(std::count_if(usos.begin(), usos.end(), [](const UsoMapa& u) { return u.Fixo; }));
    }
    return true;
}

}  // namespace cotejo
