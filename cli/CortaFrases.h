// Where the sentences of a paragraph end: where the library ends them.
#pragma once
#include <cstddef>
#include <vector>

#include "LeitorTexto.h"
#include "Revisao.h"

struct Trecho {
    size_t inicio, fim;  // offsets in the reader's text
    bool cortado;        // no sentence end: cut so that one review takes it whole
};

// The sentences at the start of the paragraph that waits in the reader, as
// many as can be known from what has been read; *consumido is how much of
// the reader's text they, and the blanks after them, take. A first review
// of the paragraph lists its items, whose sentence ends are where the
// sentences end; a stretch with no end in as many items as one review holds
// is cut at a blank, into parts that one review takes whole.
std::vector<Trecho> CortaFrases(Revisor& revisor, const LeitorTexto& leitor, size_t* consumido);

// The same for a whole paragraph that waits in the reader, without the
// review of its first sentence inside it that CortaFrases makes: each of
// its sentences gets a review of its own after.
std::vector<Trecho> CortaParagrafo(Revisor& revisor, const LeitorTexto& leitor, size_t* consumido);
