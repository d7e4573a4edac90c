// SPDX-License-Identifier: GPL-3.0-or-later
#include "uZszPanel.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"

#include <QBoxLayout>
#include <QLabel>

namespace zsz {

// Builds the row of labels that describes an order and later fills it from the order's record.
// ZbudujPanel creates the widgets and returns pointers to them, and WypelnijPanel writes through
// those pointers, so the panel must be built first and still exist when it is filled. Qt parents
// own everything: the labels belong to the panel and the panel to `rodzic`.
QLabel *Etykieta(QWidget *panel, const char *nazwa, const QString &tekst, bool wartosc)
{
    auto *l = new QLabel(tekst, panel);
    l->setObjectName(QLatin1String(nazwa));
    if (wartosc) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    panel->layout()->addWidget(l);
    return l;
}

PanelZamowienia ZbudujPanel(QWidget *rodzic, QWidget *przed, const QString &kontrahent)
{
    PanelZamowienia p;
    p.panel = new QWidget(rodzic);
    p.panel->setObjectName(QStringLiteral("paInfo"));
    // The layout must be set before the first Etykieta call, which adds its label through
    // panel->layout().
    auto *uklad = new QHBoxLayout(p.panel);
    uklad->setContentsMargins(6, 2, 6, 2);
    Etykieta(p.panel, "laDokumentOpis", QStringLiteral("Dokument "));
    p.dokument = Etykieta(p.panel, "laDokument", QString(), true);
    Etykieta(p.panel, "laDataOpis", QStringLiteral("z dnia "));
    p.data = Etykieta(p.panel, "laData_Wystawienia", QString(), true);
    Etykieta(p.panel, "laKontrahentOpis", kontrahent);
    p.kontrahent = Etykieta(p.panel, "laKontrahent", QString(), true);
    p.cennik = Etykieta(p.panel, "laCennik", QStringLiteral("Cennik "));
    p.brutto = Etykieta(p.panel, "laBrutto", QString(), true);
    p.cennik->hide();
    p.brutto->hide();
    // Only a box layout can take the panel at a position. If `przed` is not in it, indexOf gives
    // -1 and insertWidget appends the panel at the end.
    if (auto *glowny = rodzic ? qobject_cast<QBoxLayout *>(rodzic->layout()) : nullptr)
        glowny->insertWidget(glowny->indexOf(przed), p.panel);
    return p;
}

std::map<QString, QString> WypelnijPanel(const PanelZamowienia &p, const QString &zamowienie)
{
    using AppLog::vynValue;
    const auto widok = [](int n) { return AppIF ? AppIF->Views.Val(n) : nullptr; };
    const std::map<QString, QString> dokument = vyn::views::RekordKlucza(widok(IDX("MI_DEW")), zamowienie);
    p.dokument->setText(vynValue(&dokument, QStringLiteral("KOD")));
    p.kontrahent->setText(vynValue(&dokument, QStringLiteral("KNT_KOD")));
    p.data->setText(vynValue(&dokument, QStringLiteral("DATA_WYSTAWIENIA")));
    // A missing price list key becomes 0, and then no price list is read.
    const int cennik = AppLog::vynIntValue(&dokument, QStringLiteral("FK_CNN_"), 0);
    const std::map<QString, QString> c = cennik > 0
        ? vyn::views::RekordKlucza(widok(IDX("MI_CNN")), QString::number(cennik))
        : std::map<QString, QString>();
    if (!c.empty()) {
        // For example, KOD "A", WLT_KOD "PLN" and BRUTTO_ "1" are shown as " A ( PLN 1 )".
        p.brutto->setText(QStringLiteral(" ") + vynValue(&c, QStringLiteral("KOD")) + QStringLiteral(" ( ")
                          + vynValue(&c, QStringLiteral("WLT_KOD")) + QStringLiteral(" ")
                          + vynValue(&c, QStringLiteral("BRUTTO_")) + QStringLiteral(" )"));
        p.brutto->show();
        p.cennik->show();
    }
    return dokument;
}

}   // namespace zsz
