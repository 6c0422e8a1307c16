#pragma once
// Saves a widget's drawing under build/screens/ so that a person can look at it.

#include <QDir>
#include <QImage>
#include <QWidget>
#include <string>

inline QImage Capturer(QWidget& widget, const std::string& nom) {
  const QImage image = widget.grab().toImage();
  QDir().mkpath(QStringLiteral(VELCOR_BINARY_DIR "/screens"));
  image.save(QStringLiteral(VELCOR_BINARY_DIR "/screens/") + QString::fromStdString(nom) + QStringLiteral(".png"));
  return image;
}
