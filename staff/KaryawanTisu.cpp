#include "staff/KaryawanTisu.h"
