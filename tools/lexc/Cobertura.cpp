// Greedy merging of letter sets into shared records: the merge that adds the
// fewest cells goes first, so the sets of many states stay exact.
#include "Cobertura.h"

#include <queue>

namespace cotejo {

namespace {

constexpr uint64_t Impossivel = UINT64_MAX;

// Inline: without a popcount instruction the builtin is a library call, and
// the scan below makes hundreds of millions of them.
inline unsigned Letras(uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return unsigned((x * 0x0101010101010101ull) >> 56);
}

class Agrupador {
public:
    explicit Agrupador(const std::vector<UsoMapa>& usos) {
        for (const UsoMapa& u : usos) {
            uint32_t id = uint32_t(mapa_.size());
            mapa_.push_back(u.Mapa);
            peso_.push_back(u.Estados);
            pai_.push_back(id);
            versao_.push_back(0);
            posicao_.push_back(uint32_t(vivos_.size()));
            vivos_.push_back({u.Mapa, u.Estados, id, Letras(u.Mapa), u.Fixo});
            indice_.emplace(u.Mapa, id);
        }
    }

    void ReduzA(unsigned limite) {
        if (vivos_.size() <= limite) return;
        for (uint32_t id = 0; id < mapa_.size(); ++id) Agenda(id);
        while (vivos_.size() > limite && !fila_.empty()) {
            Juncao j = fila_.top();
            fila_.pop();
            if (!EstaVivo(j.A) || j.VersaoA != versao_[j.A]) continue;  // a newer entry of A is queued
            if (!EstaVivo(j.B) || j.VersaoB != versao_[j.B]) {
                Agenda(j.A);
                continue;
            }
            Junta(j.A, j.B);
        }
    }

    uint64_t Registro(uint32_t id) {
        uint32_t r = id;
        while (pai_[r] != r) r = pai_[r];
        while (pai_[id] != r) {
            uint32_t proximo = pai_[id];
            pai_[id] = r;
            id = proximo;
        }
        return mapa_[r];
    }

private:
    struct Juncao {
        uint64_t Custo;
        uint32_t A, B, VersaoA, VersaoB;
        bool operator>(const Juncao& o) const {
            if (Custo != o.Custo) return Custo > o.Custo;
            return A != o.A ? A > o.A : B > o.B;
        }
    };

    bool EstaVivo(uint32_t id) const { return posicao_[id] != UINT32_MAX; }

    // Queues the cheapest merge of `a` with another live record: the cells
    // that covering both sets by their union adds. A fixed record takes only
    // its subsets.
    void Agenda(uint32_t a) {
        const Vivo& x = vivos_[posicao_[a]];
        uint64_t melhor = Impossivel;
        uint32_t parceiro = 0;
        for (const Vivo& y : vivos_) {
            if ((x.Mapa ^ y.Mapa) & BitsExatos) continue;
            const uint64_t u = x.Mapa | y.Mapa;
            if ((x.Fixo && u != x.Mapa) || (y.Fixo && u != y.Mapa) || y.Id == a) continue;
            const unsigned n = Letras(u);
            const uint64_t c = x.Peso * (n - x.Letras) + y.Peso * (n - y.Letras);
            if (c < melhor) melhor = c, parceiro = y.Id;
        }
        if (melhor != Impossivel) fila_.push({melhor, a, parceiro, versao_[a], versao_[parceiro]});
    }

    void Remove(uint32_t id, uint32_t destino) {
        uint32_t p = posicao_[id];
        vivos_[p] = vivos_.back();
        posicao_[vivos_[p].Id] = p;
        vivos_.pop_back();
        posicao_[id] = UINT32_MAX;
        if (auto it = indice_.find(mapa_[id]); it != indice_.end() && it->second == id) indice_.erase(it);
        peso_[destino] += peso_[id];
        vivos_[posicao_[destino]].Peso = peso_[destino];
        pai_[id] = destino;
    }

    // Covers both records by their union; a live record that is already the
    // union takes both (a fixed one always is).
    void Junta(uint32_t a, uint32_t b) {
        uint64_t u = mapa_[a] | mapa_[b];
        uint32_t destino = a;
        if (auto it = indice_.find(u); it != indice_.end()) destino = it->second;
        if (destino != a) Remove(a, destino);
        if (destino != b) Remove(b, destino);
        if (mapa_[destino] != u) {
            indice_.erase(mapa_[destino]);
            mapa_[destino] = u;
            vivos_[posicao_[destino]].Mapa = u;
            vivos_[posicao_[destino]].Letras = Letras(u);
            indice_.emplace(u, destino);
        }
        ++versao_[destino];
        Agenda(destino);
    }

    // A live record as the scan reads it.
    struct Vivo {
        uint64_t Mapa, Peso;
        uint32_t Id;
        unsigned Letras;
        bool Fixo;
    };

    std::vector<uint64_t> mapa_, peso_;
    std::vector<uint32_t> pai_, versao_, posicao_;
    std::vector<Vivo> vivos_;
    std::unordered_map<uint64_t, uint32_t> indice_;
    std::priority_queue<Juncao, std::vector<Juncao>, std::greater<Juncao>> fila_;
};

}  // namespace

std::unordered_map<uint64_t, uint64_t> EscolheCoberturas(const std::vector<UsoMapa>& usos, unsigned limite) {
    Agrupador agrupador(usos);
    agrupador.ReduzA(limite);
    std::unordered_map<uint64_t, uint64_t> cobertura;
    for (uint32_t id = 0; id < usos.size(); ++id) cobertura.emplace(usos[id].Mapa, agrupador.Registro(id));
    return cobertura;
}

}  // namespace cotejo
