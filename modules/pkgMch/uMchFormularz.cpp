// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchFormularz.h"

#include "Convert.h"
#include "LayoutGroup.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynDbTechIBC.h"
#include "uxfrEdycja.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

namespace mch {

// Helpers shared by the forms: they place controls in layouts, fit the title, turn unset values
// into the null marker and supply the current time. Layout names come from fixed prefixes put
// before the given name, so "Dzien" becomes "lciDzien".
vyn::widgets::LayoutItem *Pozycja(vyn::widgets::LayoutGroup *grupa, const QString &nazwa, const QString &etykieta,
                                  QWidget *kontrolka)
{
    auto *pozycja = new vyn::widgets::LayoutItem(QStringLiteral("lci") + nazwa, etykieta, kontrolka);
    grupa->addItem(pozycja);
    return pozycja;
}

void UstawTytul(TxfrEdycja *forma, const QString &tytul)
{
    forma->stxTytul->setText(tytul);
    // The label must be resized first, because the minimum width below is computed from its new
    // width plus that of the help button.
    forma->stxTytul->adjustSize();
    forma->lcgMainControls->setMinimumWidth(forma->stxTytul->width() + forma->btPomoc->sizeHint().width());
}

// Changes only entries already in the map and adds none. A listed key is replaced when its text is
// exactly "0"; an empty text stays. PRIORYTET is handled whether listed or not, and there it is
// blank text that becomes null.
void PusteNaNull(std::map<QString, QString> *wartosci, std::span<const char *const> klucze)
{
    if (!wartosci)
        return;
    const QString pusty = QStringLiteral("_@NULL");
    for (const char *klucz : klucze) {
        const auto it = wartosci->find(QString::fromLatin1(klucz));
        if (it != wartosci->end() && it->second == QLatin1String("0"))
            it->second = pusty;
    }
    if (const auto it = wartosci->find(QStringLiteral("PRIORYTET")); it != wartosci->end() && it->second.trimmed().isEmpty())
        it->second = pusty;
}

// Hands the two new editors back through the reference parameters. Only the date carries the
// caption, so the pair reads as one field.
void DataICzas(vyn::widgets::LayoutGroup *grupa, const QString &nazwaDaty, const QString &nazwaCzasu,
               const QString &etykieta, vyn::widgets::DateEdit *&data, vyn::widgets::TimeEdit *&czas)
{
    namespace w = vyn::widgets;
    data = Edytor<w::DateEdit>(nazwaDaty, w::EditKind::Date);
    czas = Edytor<w::TimeEdit>(nazwaCzasu, w::EditKind::Time, [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
    auto *para = new w::LayoutGroup(QStringLiteral("lcg") + nazwaDaty, w::LayoutGroup::Horizontal);
    auto *pozycja = new w::LayoutItem(QStringLiteral("lci") + nazwaDaty, etykieta, data);
    para->addItem(pozycja);
    auto *godzina = new w::LayoutItem(QStringLiteral("lci") + nazwaCzasu, QString(), czas);
    godzina->setCaptionVisible(false);
    para->addItem(godzina);
    grupa->addItem(para);
}

QDateTime CzasSerwera()
{
    QString tekst;
    // RDB$DATABASE is Firebird's one-row system table, so the query gives exactly one time.
    if (AppDM && AppDM->DbT)
        AppDM->DbT->SelField(QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE"), tekst, false);
    bool ok = false;
    const QDateTime serwer = vyn::rtl::StrToDateTime(tekst, &ok);
    // Without a connection or a readable answer the computer's own clock is used.
    const QDateTime czas = ok ? serwer : QDateTime::currentDateTime();
    // Drops seconds and milliseconds, matching the hh:mm editors: 14:37:52 becomes 14:37:00.
    return QDateTime(czas.date(), QTime(czas.time().hour(), czas.time().minute()));
}

} // namespace mch
