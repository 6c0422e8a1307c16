#pragma once
#include "platform/core/Base.h"
#include "kernel/Haut.h"
