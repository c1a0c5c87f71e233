// The toon look, see-through by the alpha of its colours. Its body hides the far side of its ink.
#pragma pass BODY queue=Transparent blend=alpha inplace

#define TRANSLUCENT
#include "Shaders/Toon"
