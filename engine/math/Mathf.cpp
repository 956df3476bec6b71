#include "engine/math/Mathf.h"
