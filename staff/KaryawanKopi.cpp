#include "staff/KaryawanKopi.h"
