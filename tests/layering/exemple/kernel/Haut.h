#pragma once
#include <QString>
#include <QPainter>
#include <QtWidgets/QWidget>
#include "../controls/Fenetre.h"
#include "foundation/Bas.h"
#include "Voisin.h"
