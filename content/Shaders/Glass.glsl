// The toon look, see-through by the alpha of its colours. The far side is inked only outside the body.
#pragma pass BODY queue=Transparent blend=alpha
#pragma pass INK queue=Transparent cull=front if=_InkWidth

#define TRANSLUCENT
#include "Shaders/Toon"
