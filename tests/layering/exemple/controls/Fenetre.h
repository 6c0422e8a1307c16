#pragma once
#include <QWidget>
#include "kernel/Haut.h"
#include "platform/ui/Peinture.h"
#include "screens/courses/Ecran.h"
