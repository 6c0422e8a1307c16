#pragma once
#include <QWidget>
#include "controls/Fenetre.h"
