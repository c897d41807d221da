// A test before the search that a sentence has no parse: a chart over the
// compiled rules, with agreement, verb forms and the solution guards left
// out, then on a long sentence one with the verb forms and the guard of
// periods within periods kept. The search cannot find a parse these
// charts lack (Refutacao.cpp says why), so a sentence they refute needs
// no search.
#pragma once

namespace cotejo {

class TextoItens;

// Whether a chart refuted the sentence, and which.
enum Refutacao { R_NAO, R_SEM_FORMAS, R_COM_FORMAS };

// True when no match of the root category from item primeiro can end
// where a parse counts. Run with the run's word-feature memo set up, and
// only with the real recogniser: it calls it on a leaf of its own. Throws
// std::bad_alloc when its chart cannot grow.
Refutacao RefutaFrase(TextoItens* t, int primeiro);

}  // namespace cotejo
