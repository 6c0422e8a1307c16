#pragma once
  #  include   "kernel/Haut.h"
