// A trace file of the test's own, started through VorInic, and its bytes.
#pragma once
#include <set>
#include <string>

namespace cotejo::teste {

class TracoTemporario {
public:
    TracoTemporario();
    ~TracoTemporario();
    const std::string& Caminho() const { return caminho_; }
    std::string Conteudo() const;  // the file's bytes, empty when it does not exist
    void Esvazia() const;

private:
    std::string caminho_;
};

// A path in a fresh temporary folder, removed with the object.
class PastaTemporaria {
public:
    PastaTemporaria();
    ~PastaTemporaria();
    std::string Caminho(const std::string& nome) const { return pasta_ + "/" + nome; }

private:
    std::string pasta_;
};

std::string LeArquivo(const std::string& caminho);
std::set<std::string> NomesNaPasta(const std::string& pasta);  // without "." and ".."
void EscreveArquivo(const std::string& caminho, const std::string& bytes);

}  // namespace cotejo::teste
