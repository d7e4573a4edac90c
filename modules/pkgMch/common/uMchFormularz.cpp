// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchFormularz.h"

#include "Convert.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uMchPomoc.h"
#include "uvynDbControls2.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"
#include "uxfrEdycja.h"

#include <QDateTime>
#include <QLabel>
#include <QPushButton>

namespace mch {

void UstawTytul(TxfrEdycja *forma, const QString &tytul)
{
    forma->stxTytul->setText(tytul);
    // The label must be resized before its width is read below; otherwise the minimum would come
    // from the old text. The help button's size hint is added so that both fit side by side.
    forma->stxTytul->adjustSize();
    forma->lcgMainControls->setMinimumWidth(forma->stxTytul->width() + forma->btPomoc->sizeHint().width());
}

// Both editors are handed back through the reference parameters, overwriting whatever pointers the
// caller passed in.
void DataICzas(vyn::widgets::LayoutGroup *grupa, const QString &nazwaDaty, const QString &nazwaCzasu,
               const QString &etykieta, vyn::widgets::DateEdit *&data, vyn::widgets::TimeEdit *&czas)
{
    namespace w = vyn::widgets;
    data = Edytor<w::DateEdit>(nazwaDaty, w::EditKind::Date);
    czas = Edytor<w::TimeEdit>(nazwaCzasu, w::EditKind::Time,
                               [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
    auto *para = new w::LayoutGroup(QStringLiteral("lcg") + nazwaDaty, w::LayoutGroup::Horizontal);
    auto *pozycja = new w::LayoutItem(QStringLiteral("lci") + nazwaDaty, etykieta, data);
    para->addItem(pozycja);
    auto *godzina = new w::LayoutItem(QStringLiteral("lci") + nazwaCzasu, QString(), czas);
    // The time has no caption of its own; the one on the date item stands for the pair.
    godzina->setCaptionVisible(false);
    para->addItem(godzina);
    grupa->addItem(para);
}

QDateTime CzasSerwera()
{
    QString tekst;
    if (AppDM && AppDM->DbT)
        AppDM->DbT->SelField(QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE"), tekst, false);
    bool ok = false;
    // The parse decides whether the server's answer is used. A skipped query or an unreadable text
    // leaves ok false, and the local clock steps in, so the caller gets a time either way.
    const QDateTime serwer = vyn::rtl::StrToDateTime(tekst, &ok);
    const QDateTime czas = ok ? serwer : QDateTime::currentDateTime();
    // Rebuilding the time from hours and minutes zeroes seconds and milliseconds: 14:37:52 becomes
    // 14:37:00. This matches the "hh:mm" that the time edit from DataICzas displays.
    return QDateTime(czas.date(), QTime(czas.time().hour(), czas.time().minute()));
}

vyn::widgets::CalcEdit *Kalkulator(const QString &nazwa, const char *pozycja)
{
    return vyn::views::Kalkulator(nazwa, pozycja);
}

vyn::widgets::RadioGroupEdit *Opcje(const QString &nazwa, std::initializer_list<const char *> pozycje)
{
    return Edytor<vyn::widgets::RadioGroupEdit>(
        nazwa, vyn::widgets::EditKind::RadioGroup, [&](vyn::widgets::EditProperties &e) {
            // Values follow the order of the list: three items get 0, 1 and 2. Inserting or moving
            // an item therefore changes the value of those after it, which matters wherever the
            // values are stored.
            int wartosc = 0;
            for (const char *p : pozycje)
                e.choices.push_back(vyn::widgets::EditChoice{wartosc++, QString::fromUtf8(p), -1});
            // As many columns as items keeps them in a single row.
            e.extra[QStringLiteral("Columns")] = QString::number(pozycje.size());
        });
}

vyn::widgets::LayoutItem *ZJednostka(vyn::widgets::LayoutGroup *grupa, const QString &nazwa, const QString &etykieta,
                                     QWidget *kontrolka, const QString &jednostka)
{
    namespace w = vyn::widgets;
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcg") + nazwa, w::LayoutGroup::Horizontal);
    grupa->addItem(wiersz);
    w::LayoutItem *pozycja = Pozycja(wiersz, nazwa, etykieta, kontrolka);
    auto *etykietaJednostki = new QLabel(jednostka);
    // For nazwa "Czas" the label is named "laCzasJednostka", which keeps it distinct from the
    // control's own names.
    etykietaJednostki->setObjectName(QStringLiteral("la") + nazwa + QStringLiteral("Jednostka"));
    Pozycja(wiersz, nazwa + QStringLiteral("Jednostka"), QString(), etykietaJednostki)->setCaptionVisible(false);
    // The caller gets the item of the control, not the row group that also holds the unit label.
    // Hiding the returned item alone does not address the label.
    return pozycja;
}

bool Zaznaczony(const vyn::widgets::CheckBoxEdit *ck)
{
    // The item's own mapping from value to state decides, so the test works for whatever checked
    // and unchecked values the item is set up with.
    return ck->item()->checkState(ck->value()) == vyn::widgets::CheckState::Checked;
}

void Zaznacz(vyn::widgets::CheckBoxEdit *ck, bool on)
{
    const vyn::widgets::EditProperties &p = ck->item()->properties();
    // Writes the values configured on the item instead of a bare true or false, so that Zaznaczony
    // can map them back to a state.
    ck->setValue(on ? p.valueChecked : p.valueUnchecked);
}

TvynEditId2 *WyborId(vyn::widgets::ButtonEdit *edytor, int identyfikator, const char *kolumna)
{
    auto *wybor = new TvynEditId2(edytor, QStringLiteral("0"));
    wybor->SetView(Tabela(identyfikator), QLatin1String(kolumna), QString());
    return wybor;
}

void Wybor(TvynEditId2 *wybor, int przycisk, int identyfikator, const QString &tytul, QWidget *owner)
{
    // A form may call this before its picker exists; nothing happens then.
    if (!wybor)
        return;
    // Button 1 clears; any other index goes on to the list window.
    if (przycisk == 1) {
        wybor->SetNullId(QString());
        return;
    }
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    if (!tytul.isEmpty())
        params[QStringLiteral("_@TITLE")] = tytul;
    // Only a positive key reaches ChangeId, so a result of 0 or less keeps the current choice.
    if (const int id = Wybierz(identyfikator, params, owner); id > 0)
        wybor->ChangeId(id);
}

}   // namespace mch
