#pragma once
// The forms are laid out in twips for the 8-point system font their sizes were measured with;
// the desktop's larger default font would clip their captions. Liberation Sans has the metrics
// of the font those sizes assume.

#include <QApplication>
#include <QFont>

inline void UseFormFont() {
    // The forms name the Windows fonts; fontconfig would otherwise fall back to a wider face.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    QApplication::setFont(font);
}
