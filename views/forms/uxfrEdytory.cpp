// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrEdytory.h"

#include "Editors.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"

#include <QLineEdit>

namespace {

// The first editor under the window whose typed text it refuses; null when all took theirs.
vyn::widgets::EditorWidget *odrzucony(const QWidget *okno)
{
    for (vyn::widgets::EditorWidget *edytor : okno->findChildren<vyn::widgets::EditorWidget *>()) {
        const auto *linia = qobject_cast<const QLineEdit *>(edytor->inputWidget());
        // isModified is set by typing and cleared by setText, so values put in by code are not
        // posted again. The post comes last, after the cheaper tests.
        if (linia && linia->isModified() && !edytor->isReadOnly() && !edytor->post())
            return edytor;
    }
    return nullptr;
}

}   // namespace

bool PrzyjmijEdytory(QWidget *okno)
{
    // The search stops at the first refusal; editors before it have already posted their texts.
    vyn::widgets::EditorWidget *zly = okno ? odrzucony(okno) : nullptr;
    if (!zly)
        return true;
    QString etykieta;
    // Climbs from the editor to the nearest layout item with a caption; items with an empty one
    // are passed over.
    for (QWidget *w = zly; w && w != okno && etykieta.isEmpty(); w = w->parentWidget())
        if (auto *pozycja = qobject_cast<vyn::widgets::LayoutItem *>(w))
            etykieta = pozycja->caption();
    if (AppIF)
        AppIF->Kom(etykieta.isEmpty() ? QStringLiteral("Niepoprawna wartość pola.")
                                      : QStringLiteral("Niepoprawna wartość pola '%1'.").arg(etykieta));
    zly->setFocus();
    return false;
}
