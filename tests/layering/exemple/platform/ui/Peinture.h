#pragma once
#include <QPainter>
#include "platform/core/Base.h"
