#include "Regional.h"
