// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrEdycja.h"

#include "DialogExec.h"
#include "ImageList.h"
#include "LayoutGroup.h"
#include "uOdpowiedzi.h"
#include "uxfrEdytory.h"
#include "MessageBox.h"
#include "uAppDebug.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynTable.h"
#include "uvynZakladki.h"

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Filled by position, so the order must follow the fields of TxfrNazwyUkladu. The constructor
// later looks up two of these groups by the same names, through naglowekKontrolki and kontrolki.
const TxfrNazwyUkladu NazwyEdycji = {
    "lcMainGroupRoot",
    "lcgMainTitle",
    "lciMainTitle",
    "lcgMain",
    "lcgMainButtons",
    "lciMainButtons",
    "lcMainGroupHeader",
    "lcgMainHeaderImage",
    "lciMainHeadreImage2",
    "lciMainHeaderImage",
    true,
    "lcgMainHeaderControls",
    "lcgMainControls",
};

QString tekst(const char *t)
{
    return QString::fromUtf8(t);
}

// A widget that changes a value or runs a command.
bool edytorLubPolecenie(const QWidget *w)
{
    // QAbstractButton covers check boxes, radio buttons and tool buttons as well. Labels and list
    // views match none of these classes, so a read-only form leaves them enabled and their rows
    // can still be scrolled and read.
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

// Closes what a read-only form offers for a change under the widget (the close button aside): its
// editors and commands, and every action of the lists inside (menu items, shortcuts), which stay
// closed whatever a list enables later.
void zamknijDoOdczytu(QWidget *korzen, const QWidget *zamknij)
{
    QList<QWidget *> widgety = korzen->findChildren<QWidget *>();
    // findChildren leaves out the root itself. It is added because eventFilter passes a single
    // late-made widget, which may be the editor to close.
    widgety.prepend(korzen);
    for (QWidget *w : widgety)
        if (w != zamknij && edytorLubPolecenie(w))
            w->setEnabled(false);
    for (QAction *a : korzen->findChildren<QAction *>()) {
        // The function runs again for every widget polished later, so the same action can turn up
        // many times; the property keeps it to one connection.
        if (a->property("tarvo_podglad").toBool())
            continue;
        a->setProperty("tarvo_podglad", true);
        a->setEnabled(false);
        // The setEnabled(false) inside emits the signal once more, with false, which the handler
        // ignores, so the exchange ends there.
        QObject::connect(a, &QAction::enabledChanged, a, [a](bool wlaczona) {
            if (wlaczona)
                a->setEnabled(false);
        });
    }
}

// The title of a record only read: " · EDYCJA KONTRAHENTA · " reads " · PODGLĄD KONTRAHENTA · ", another
// title follows " · PODGLĄD · ".
QString tytulPodgladu(const QString &tytul)
{
    // Traced: " · EDYCJA KONTRAHENTA · " is trimmed, loses the dot at each end and becomes "EDYCJA
    // KONTRAHENTA"; the 7 characters of the prefix go and "KONTRAHENTA" is left to follow the new
    // word.
    QString reszta = tytul.trimmed();
    if (reszta.startsWith(tekst("·")))
        reszta = reszta.mid(1).trimmed();
    if (reszta.endsWith(tekst("·")))
        reszta.chop(1);
    reszta = reszta.trimmed();
    const QString edycja = QStringLiteral("EDYCJA ");
    const bool zEdycji = reszta.startsWith(edycja, Qt::CaseInsensitive);
    if (zEdycji)
        reszta = reszta.mid(edycja.size());
    // Reached by a blank title, by one of dots alone, such as " · · ", and by a prefix with
    // nothing after it.
    if (reszta.isEmpty())
        return tekst(" · PODGLĄD · ");
    return tekst(zEdycji ? " · PODGLĄD " : " · PODGLĄD · ") + reszta + tekst(" · ");
}

QIcon obrazPrzycisku(int n)
{
    // Without the image list the icon is empty and the button shows its text alone.
    const vyn::widgets::ImageList *lista = TAppRepozytoria::ListaObrazow(QStringLiteral("ilButtons"));
    return lista ? lista->icon(n) : QIcon();
}

}   // namespace

TxfrEdycja::TxfrEdycja(int logicIndex, bool edycja, const QString &idRekordu, TMapa *wartosci, TMapa *params,
                       QWidget *owner)
    : TxfrOknoBazowe(NazwyEdycji, QSize(877, 462), owner),
      LogicIndex(logicIndex),
      TrybEdycji(edycja),
      IdRekordu(idRekordu),
      Wartosci(wartosci),
      Params(params)
{
    lcgMainHeaderControls = Grupa(NazwyEdycji.naglowekKontrolki);
    lcgMainControls = Grupa(NazwyEdycji.kontrolki);
    ckNowy = new QCheckBox(QStringLiteral("N"), paMain);
    ckNowy->setObjectName(QStringLiteral("ckNowy"));
    ckNowy->setFocusPolicy(Qt::NoFocus);
    (new QVBoxLayout(paMain))->addWidget(ckNowy);
    // A label has no double-click signal, so eventFilter picks the event out for stxTytulDblClick.
    stxTytul->installEventFilter(this);

    const QString pk = AppLog::vynValue(Params, QStringLiteral("_@PK_VALUE"));
    // IdRekordu is the record read, PkValue the record written. A clone of 15 (edit flag false)
    // reads 15 and saves under "0"; an edit of 15 with "_@PK_VALUE" "20" reads 15 and saves over
    // 20.
    PkValue = TrybEdycji ? (pk.isEmpty() ? IdRekordu : pk) : QStringLiteral("0");
    ckNowy->setChecked(!TrybEdycji);
}

TxfrEdycja::~TxfrEdycja()
{
    // Takes back the note WypelnijKontrolki left with the logic object; the key is empty when the
    // form noted nothing.
    if (LogicObject && !m_zapamietany.isEmpty())
        LogicObject->ZapomnijRekord(m_zapamietany);
    // The bindings and the tabs go here, while the widgets they work on still exist: the base
    // destructor deletes the child widgets only afterwards.
    Kontrolki.reset();
    Zakladki.reset();
}

void TxfrEdycja::Inicjalizuj()
{
    // A negative index skips the whole step: no logic object, no bindings, no caption and no
    // header image.
    if (LogicIndex < 0)
        return;
    // Must precede PrzypiszKontrolki, because RejestrujKontrolki binds to this object's table. The
    // virtual call is also why this is not done in the constructor, where a derived override would
    // not be reached yet.
    LogicObject = AppIF ? AppIF->Logs.Val(LogicIndex) : nullptr;
    PrzypiszKontrolki();
    if (IF)
        setWindowTitle(IF->Knf(QStringLiteral("PROGRAM_CAPTION")).toString());
    ZapiszMape(QStringLiteral("->AddParams"), Params);
    ZapiszMape(QStringLiteral("->Values"), Wartosci);
    img->setPixmap(im2->pixmap());
}

// ---- hooks ----

void TxfrEdycja::RamkiZalezne()
{}
// Called after each confirm that leaves the form open, both a failed save and a successful one
// under "_@DODAJ".
void TxfrEdycja::Refresh()
{}
void TxfrEdycja::PrzypiszKontrolki()
{}
// Runs when the controls are filled and the buttons set, but before AfterCreate rebuilds and
// measures the layout, so items hidden here are left out of both.
void TxfrEdycja::Uprawnienia()
{}
// Runs before UstawPodglad, so a control enabled here is still closed in read-only mode.
void TxfrEdycja::BeforeShow()
{}

bool TxfrEdycja::parametrWlaczony(const QString &klucz) const
{
    // Only the exact text "1" switches a parameter on; "true" or "01" counts as off.
    return AppLog::vynValue(Params, klucz) == QLatin1String("1");
}

void TxfrEdycja::RejestrujKontrolki(TvynDbControlLinks2 *linki)
{
    if (!linki)
        return;
    // Kontrolki stays null in this case, so WypelnijKontrolki does nothing and WczytajWartosci
    // yields an empty map.
    if (!LogicObject) {
        m_niezwiazane = std::make_unique<TvynDbControls2>(*linki, nullptr);
        return;
    }
    Kontrolki = std::make_unique<TvynDbControls2>(*linki, LogicObject->Tabela());
}

void TxfrEdycja::WypelnijKontrolki()
{
    if (!Kontrolki)
        return;
    bool ok = false;
    const int n = AppLog::vynValue(Params, QStringLiteral("_@MI_FOR_FILL")).toInt(&ok);
    // Without the check of ok, a missing or non-numeric parameter would read as 0 and select view
    // 0.
    if (ok && AppIF)
        if (TvynView *widok = AppIF->Views.Val(n))
            Kontrolki->SetView(widok);
    // Decided by IdRekordu and not by the edit flag, so a clone starts from the values of its
    // source record instead of the defaults.
    if (IdRekordu == QLatin1String("0"))
        Kontrolki->SetDefaultValues();
    else
        Kontrolki->SetFromDatabasePk(IdRekordu, nullptr);
    // The record as read, so that saving it over another user's change is refused.
    if (TrybEdycji && LogicObject && PkValue != QLatin1String("0")
        && !parametrWlaczony(QStringLiteral("_@MULTISELECT"))) {
        // Noted only for a plain edit: added and cloned records have PkValue "0", and multi-record
        // mode writes the records of "_@PK_LIST" instead.
        LogicObject->ZapamietajRekord(PkValue);
        m_zapamietany = PkValue;
    }
    // Comes after the defaults or the database values, so what the caller passes wins over both.
    if (Wartosci)
        Kontrolki->SetUserValues(Wartosci);
    // A given "_@PK_VALUE" marks the form as new even in edit mode, so Nowy can be true together
    // with TrybEdycji.
    if (!AppLog::vynValue(Params, QStringLiteral("_@PK_VALUE")).isEmpty())
        ckNowy->setChecked(true);
    Kontrolki->SetLengthAndEnable(!ckNowy->isChecked());
    Nowy = ckNowy->isChecked();
}

void TxfrEdycja::WczytajWartosci(TMapa *wartosci)
{
    // The map is replaced as a whole, not merged: keys it held before the call are gone
    // afterwards.
    if (!wartosci)
        return;
    *wartosci =
        Kontrolki ? Kontrolki->GetValuesFromControls(parametrWlaczony(QStringLiteral("_@MULTISELECT"))) : TMapa();
}

int TxfrEdycja::Zatwierdz()
{
    // Has to come before WczytajWartosci, which would otherwise read values not yet posted. The -1
    // keeps the form open, since btZatwierdzClick closes it only for a result of 1 or more.
    if (!PrzyjmijEdytory(this))
        return -1;
    QString pole;
    TMapa wartosci;
    WczytajWartosci(&wartosci);
    int kod = -1;
    // ZapiszWiele is not given pole, so in this mode the name stays empty and no control gets the
    // focus after a failure.
    if (parametrWlaczony(QStringLiteral("_@MULTISELECT")))
        kod = LogicObject->ZapiszWiele(AppLog::vynValue(Params, QStringLiteral("_@PK_LIST")), &wartosci, true);
    else
        kod = LogicObject->Zapisz(TrybEdycji, PkValue, pole, &wartosci, true, true);
    // The table layer names the column of a missing or repeated value; the same codes without one
    // are the logic object's own refusals, which it has shown already.
    const bool odmowaLogiki =
        pole.isEmpty() && (kod == odpowiedz::kPustePoleWymagane || kod == odpowiedz::kWartoscNieunikalna);
    // Covers -101 to -199. Other failures, such as -1 or -200, are returned without a message from
    // here.
    if (kod < -100 && kod > -200 && AppIF && !odmowaLogiki)
        AppIF->Blad(kod, Kontrolki ? Kontrolki->GetLabelFromControl(pole) : QString(), vynKmn::kmnInformacja);
    if (kod < 1 && !pole.isEmpty() && Kontrolki) {
        // Moving the focus is a convenience; an exception from it must not replace the save's
        // code, which the caller still needs.
        try {
            Kontrolki->SetFocusOnControl(pole);
        } catch (...) {}
    }
    return kod;
}

void TxfrEdycja::AfterCreate()
{
    // The order matters: RamkiZalezne can rely on filled controls and on Nowy, and Zakladki is
    // tested only after that hook, which creates it.
    WypelnijKontrolki();
    RamkiZalezne();
    if (Zakladki)
        Zakladki->UstawPierwszaZakladke();
    UstawTytul(Params);
    UstawPomoc();
    if (parametrWlaczony(QStringLiteral("_@DODAJ"))) {
        btZatwierdz->setIcon(obrazPrzycisku(0));
        btZatwierdz->setText(QStringLiteral("Dodaj"));
        btAnuluj->setIcon(obrazPrzycisku(1));
        btAnuluj->setText(QStringLiteral("Zamknij"));
    }
    // Placed after the "_@DODAJ" block, so with both parameters set the confirm button ends up
    // hidden.
    if (parametrWlaczony(QStringLiteral("_@ZAMKNIJ"))) {
        btZatwierdz->hide();
        btAnuluj->setIcon(obrazPrzycisku(1));
        btAnuluj->setText(QStringLiteral("Zamknij"));
    }
    Uprawnienia();
    PrzebudujUklad();
    RosnieDoTresci = AppLog::vynIntValue(Params, QStringLiteral("_@DONT_RESIZE"), 0) == 0;
    if (RosnieDoTresci)
        SetFormWeightAndHeight();
    Utworzony = true;
}

void TxfrEdycja::UstawPodglad()
{
    if (!parametrWlaczony(QStringLiteral("_@PODGLAD")))
        return;
    // Switches on the closing part of eventFilter and makes btZatwierdzClick return at once.
    Podglad = true;
    btZatwierdz->hide();
    btAnuluj->setIcon(obrazPrzycisku(1));
    btAnuluj->setText(QStringLiteral("Zamknij"));
    zamknijDoOdczytu(this, btAnuluj);
    // A list a tab makes when first shown comes later: each widget is closed as it is first polished,
    // and an editor or command a list enables again is closed again.
    qApp->installEventFilter(this);
    // The title says the record is only read; a form naming its own read mode keeps its title.
    if (!stxTytul->text().contains(tekst("PODGLĄD"))) {
        stxTytul->setText(tytulPodgladu(stxTytul->text()));
        stxTytul->adjustSize();
    }
    // The longer title whole: the form as wide as it needs, within the screen's 1024.
    const int tytul = stxTytul->fontMetrics().horizontalAdvance(stxTytul->text()) + 96;
    // The form only grows: at a width of 877, a title of 700 pixels needs 796 and changes nothing,
    // one of 900 gives 996, and one of 1000 would need 1096 and is held at 1024.
    if (width() < tytul)
        resize(qMin(tytul, 1024), height());
    CentrujTytul();
}

void TxfrEdycja::SetFormWeightAndHeight()
{
    const QSize tresc = RozmiarTresci();
    resize(tresc.width(), WysokoscDlaTresci(tresc.height()));
}

void TxfrEdycja::ZmienWlasciwosciKontrolki(QObject *komponent)
{
    auto *grupa = qobject_cast<vyn::widgets::LayoutGroup *>(komponent);
    if (!grupa || GrupaStala(grupa->objectName()))
        return;
    if (grupa->direction() == vyn::widgets::LayoutGroup::Tabbed)
        grupa->setItemIndex(0);
    grupa->setOffsets(2, 2, 2, 2);
}

// ---- events ----

void TxfrEdycja::btZatwierdzClick()
{
    if (Podglad)
        return;   // a shortcut of the hidden button
    // Takes the focus from the editor being typed in, which gets its focus-out event before the
    // values are read.
    btZatwierdz->setFocus();
    Wynik = Zatwierdz();
    // A record id such as 57 closes the form; 0 or a negative code keeps it open for correction.
    if (Wynik < 1 || parametrWlaczony(QStringLiteral("_@DODAJ")))
        Refresh();
    else
        Zamknij(QDialog::Accepted);
}

void TxfrEdycja::btAnulujClick()
{
    reject();
}

void TxfrEdycja::Anulowano()
{
    // Under "_@DODAJ" a successful save does not close the form, so leaving it must keep the last
    // result: 57 saved and then closed still answers 57.
    if (!parametrWlaczony(QStringLiteral("_@DODAJ")))
        Wynik = 0;
}

void TxfrEdycja::FormActivate()
{
    // The window is activated again each time the user returns to it. Without the flag an offset
    // of 20 would move it from 100 to 120, then to 140, and so on.
    if (!m_aktywowany) {
        m_aktywowany = true;
        move(x() + AppLog::vynIntValue(Params, QStringLiteral("_@LEFT_OFFSET"), 0),
             y() + AppLog::vynIntValue(Params, QStringLiteral("_@TOP_OFFSET"), 0));
    }
    CentrujTytul();
}

void TxfrEdycja::stxTytulDblClick()
{
    if (!AppDebug || !AppDebug->IsDebug())
        return;
    QString t = tekst("Nazwa klasy: ") + QString::fromLatin1(metaObject()->className()) + QStringLiteral("\n\n\n");
    if (Params)
        t += AppLog::MapDebug(QStringLiteral("\nAddParams:\n"), Params);
    if (Wartosci)
        t += AppLog::MapDebug(QStringLiteral("\nValues:\n"), Wartosci);
    vyn::rtl::showMessage(t);
}

bool TxfrEdycja::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return TxfrOknoBazowe::event(e);
}

bool TxfrEdycja::eventFilter(QObject *obiekt, QEvent *e)
{
    if (obiekt == stxTytul && e->type() == QEvent::MouseButtonDblClick)
        stxTytulDblClick();
    // In read-only mode the filter sits on the application and sees the events of all its widgets;
    // the window() test limits it to those of this form.
    if (Podglad && (e->type() == QEvent::Polish || e->type() == QEvent::EnabledChange))
        if (auto *w = qobject_cast<QWidget *>(obiekt); w && w != this && w->window() == this) {
            // Polish comes before a widget is first shown, so its whole subtree is closed in time.
            // Disabling a widget sends EnabledChange again, and the isEnabled test stops that
            // second round.
            if (e->type() == QEvent::Polish)
                zamknijDoOdczytu(w, btAnuluj);
            else if (w->isEnabled() && w != btAnuluj && edytorLubPolecenie(w))
                w->setEnabled(false);
        }
    return TxfrOknoBazowe::eventFilter(obiekt, e);
}

int TxfrEdycja::Uruchom(const std::function<std::unique_ptr<TxfrEdycja>()> &utworz)
{
    return BezWyjatkow(QStringLiteral("TxfrEdycja"), [&] {
        // The form is local to the lambda: its result is read first, then it is destroyed, also
        // when a step throws.
        std::unique_ptr<TxfrEdycja> forma = utworz();
        forma->Inicjalizuj();
        forma->AfterCreate();
        forma->BeforeShow();
        forma->UstawPodglad();
        vyn::rtl::execDialog(*forma);
        return forma->JakiWynik();
    });
}
