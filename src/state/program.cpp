// The program context is a plain aggregate; this file keeps its library non-empty
// and is the place for helpers that need the whole context.
#include "state/program.h"
