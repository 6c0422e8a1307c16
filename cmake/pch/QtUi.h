// Precompiled for the libraries and test programs that link Qt Widgets (cmake/Velcor.cmake).
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QTimer>
#include <QWidget>
