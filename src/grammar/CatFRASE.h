// The parse root.
#pragma once
#include "grammar/Categorias.h"
