// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrImportExcellDlg.h"

#include "uAppCzekaj.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uImportExcellPrzebieg.h"
#include "uImportExcellKolumny.h"
#include "uvynImportArkusza.h"

#include <QCheckBox>
#include <algorithm>
#include <set>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;

namespace {

// An item showing the control without a caption, or with one beside it.
LayoutItem *element(const char *nazwa, const QString &podpis, QWidget *kontrolka, bool wypelnia = false)
{
    // An empty caption hides the caption area, so the control takes the item's whole width; the
    // name becomes the item's identifier.
    auto *e = new LayoutItem(QString::fromLatin1(nazwa), podpis, kontrolka);
    e->setCaptionVisible(!podpis.isEmpty());
    e->setFillsVertically(wypelnia);
    return e;
}

// Widgets side by side in one item.
LayoutItem *obok(const char *nazwa, const QString &podpis, std::initializer_list<QWidget *> kontrolki)
{
    auto *panel = new QWidget;
    // Constructing the layout with the panel as parent installs it there, so widgets added later
    // are reparented to the panel, which then owns them.
    auto *uklad = new QHBoxLayout(panel);
    uklad->setContentsMargins(0, 0, 0, 0);
    // Only the first widget gets stretch 1, so with an edit and a button the edit takes the spare
    // width and the button keeps its own.
    for (QWidget *k : kontrolki)
        uklad->addWidget(k, k == *kontrolki.begin() ? 1 : 0);
    return element(nazwa, podpis, panel);
}

}   // namespace

TfrImportExcellDlg::TfrImportExcellDlg(TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrDialog(wartosci, params, owner)
{
    // TABELA selects the target. When none is found m_cel stays null and no program columns are
    // added, so later uses of m_cel have to test it first.
    m_cel = CelImportu(AppLog::vynValue(Params, QStringLiteral("TABELA")));
    if (m_cel)
        for (const TKolumnaImportu &k : m_cel->kolumny)
            AddColumn(QString::fromLatin1(k.klucz), QString::fromUtf8(k.podpis));
    // Podpisy is a std::map, so the columns are handed over in key order, not in the order in
    // which the target lists them.
    TvynImportArkusza::TKolumny kolumny(Podpisy.begin(), Podpisy.end());
    // The order matters from here: zbudujUklad places the widgets that Arkusz owns and creates
    // sbSprawdz, which ustawPrzyciski dereferences. Connecting the signal or calling the slot any
    // earlier could reach a null button.
    Arkusz = new TvynImportArkusza(this, QStringLiteral("profile_importu_excell.ini"), kolumny);
    zbudujUklad();
    connect(Arkusz, &TvynImportArkusza::maRekordy, this, &TfrImportExcellDlg::ustawPrzyciski);
    ustawPrzyciski(false);
}

TfrImportExcellDlg::~TfrImportExcellDlg() = default;

// Builds three areas: file and sheet choice in the header, the sheet's contents below it, and a
// tabbed group with the configuration and the results. The inherited confirm and cancel buttons
// are relabelled rather than replaced, so the import runs through the btZatwierdzClick override.
void TfrImportExcellDlg::zbudujUklad()
{
    btZatwierdz->setText(QStringLiteral("Importuj"));
    btAnuluj->setText(QStringLiteral("Zamknij"));
    sbSprawdz =
        Przycisk(QStringLiteral("sbSprawdz"), QStringLiteral("Sprawdz poprawność"), btZatwierdz->parentWidget());
    // Widens the button only when its text needs it: a width of 100 with a size hint of 120 gives
    // 136, while a width of 150 stays 150.
    sbSprawdz->setFixedWidth(std::max(sbSprawdz->width(), sbSprawdz->sizeHint().width() + 16));
    // Stays hidden until AfterCreate shows it.
    sbSprawdz->setVisible(false);
    // The button goes directly to the right of the confirm button. If the parent's layout is not a
    // QHBoxLayout, the cast gives null and the button is left where it was created.
    if (auto *przyciski = qobject_cast<QHBoxLayout *>(btZatwierdz->parentWidget()->layout()))
        przyciski->insertWidget(przyciski->indexOf(btZatwierdz) + 1, sbSprawdz);
    // Moves the default from import to verification, so pressing Enter starts the run that keeps
    // nothing.
    btZatwierdz->setDefault(false);
    sbSprawdz->setDefault(true);
    connect(sbSprawdz, &QPushButton::clicked, this, &TfrImportExcellDlg::sbSprawdzClick);

    lcMainGroupHeaderControls->addItem(
        obok("lciLokalizacja", QStringLiteral("Lokalizacja pliku"), {Arkusz->edLokalizacja, Arkusz->btFile}));
    lcMainGroupHeaderControls->addItem(element("lciArkusz", QStringLiteral("Arkusz"), Arkusz->cbArkusz));

    auto *zawartosc = new LayoutGroup(QStringLiteral("lcgZawartosc"), LayoutGroup::Vertical);
    zawartosc->setCaption(QStringLiteral("Zawartość arkusza kalkulacyjnego"));
    zawartosc->addItem(element("lciExel", QString(), Arkusz->tvExel, true), 1);
    lcMainGroupControls->addItem(zawartosc, 1);

    ckTrim = new QCheckBox(QStringLiteral("Przycinaj pola tekstowe do ich maksymalnych długości"));
    ckTrim->setObjectName(QStringLiteral("ckTrim"));
    ckTrim->setChecked(true);
    auto *konfiguracja = new LayoutGroup(QStringLiteral("lcgKonfiguracjaImportu"), LayoutGroup::Vertical);
    konfiguracja->setCaption(QStringLiteral("Konfiguracja importu"));
    konfiguracja->addItem(obok("lciProfil", QStringLiteral("Wczytaj"), {Arkusz->cbProfil, Arkusz->sbUsun}));
    konfiguracja->addItem(element("lciTrim", QString(), ckTrim));
    konfiguracja->addItem(element("lciLaczenie", QString(), Arkusz->tvLaczenie, true), 1);
    konfiguracja->addItem(obok("lciZapisz", QStringLiteral("Zapisz jako"), {Arkusz->edProfil, Arkusz->sbZapisz}));

    meLog = new QPlainTextEdit;
    meLog->setObjectName(QStringLiteral("meLog"));
    meLog->setReadOnly(true);
    meLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    meLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    meLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *wyniki = new LayoutGroup(QStringLiteral("lcgWyniki"), LayoutGroup::Vertical);
    wyniki->setCaption(QStringLiteral("Wyniki"));
    wyniki->addItem(element("lciLog", QString(), meLog, true), 1);

    // The order of the two addItem calls fixes the tab indexes: configuration is 0 and results 1.
    // Importuj switches to the results by index 1, so a tab inserted before them would have to
    // change that number too.
    lcgKonfiguracja = new LayoutGroup(QStringLiteral("lcgKonfiguracja"), LayoutGroup::Tabbed);
    lcgKonfiguracja->setCaption(QStringLiteral("Import"));
    lcgKonfiguracja->addItem(konfiguracja);
    lcgKonfiguracja->addItem(wyniki);
    lcMainGroupControls->addItem(lcgKonfiguracja, 1);
}

void TfrImportExcellDlg::AfterCreate()
{
    TxfrDialog::AfterCreate();
    // The width only grows, to at least 800, while the height is set to 700 whatever it was.
    resize(std::max(width(), 800), 700);
    sbSprawdz->setVisible(true);
}

// Receives maRekordy from Arkusz, so both actions are available only while the sheet is reported
// to have records.
void TfrImportExcellDlg::ustawPrzyciski(bool sa)
{
    btZatwierdz->setEnabled(sa);
    sbSprawdz->setEnabled(sa);
}

void TfrImportExcellDlg::AddColumn(const QString &klucz, const QString &podpis)
{
    Podpisy.try_emplace(klucz, podpis);
}

std::map<QString, QString> &TfrImportExcellDlg::Powiazania() const
{
    // Hands out the live map, not a copy, even though the method is const: a change made through
    // it alters the bindings the next run uses.
    return Arkusz->Mapa;
}

// A max of 0 or less means no limit. With max 5, "abcdefg" becomes "abcde" and trimmed is true;
// without trim the result is false and value stays untouched. Length is counted in QString's
// UTF-16 units.
bool TfrImportExcellDlg::CheckLength(QString &value, bool trim, int max, bool &trimmed)
{
    trimmed = false;
    if (max <= 0 || value.size() <= max)
        return true;
    if (!trim)
        return false;
    value.truncate(max);
    trimmed = true;
    return true;
}

// Too long wins over trimmed, and with neither flag the line is unchanged. Each remark starts with
// a space so that several can follow one another on a line. An import says the text was cut, a
// verification that it will be.
void TfrImportExcellDlg::Message(bool tooLong, bool trimmed, QString &line, const QString &column, bool import)
{
    if (tooLong)
        line += QStringLiteral(" Tekst w polu '") + column + QStringLiteral("' jest zbyt długi.");
    else if (trimmed)
        line += QStringLiteral(" Tekst w polu ") + column
            + (import ? QStringLiteral(" został przycięty.") : QStringLiteral(" zostanie przycięty."));
}

// Context "A", field "B" and text "x" give "A/B: x"; a field alone gives "B: x". With both empty
// the text stands without any prefix.
void TfrImportExcellDlg::AddLogMessage(const QString &kontekst, const QString &pole, const QString &tekst)
{
    QString linia = kontekst;
    if (!pole.isEmpty())
        linia += (linia.isEmpty() ? QString() : QStringLiteral("/")) + pole;
    if (!linia.isEmpty())
        linia += QStringLiteral(": ");
    meLog->appendPlainText(linia + tekst);
}

void TfrImportExcellDlg::btZatwierdzClick()
{
    BezWyjatkow(QStringLiteral("TfrImportExcellDlg::Importuj"), [this] { return Importuj(true); });
}

void TfrImportExcellDlg::sbSprawdzClick()
{
    BezWyjatkow(QStringLiteral("TfrImportExcellDlg::Importuj"), [this] { return Importuj(false); });
}

int TfrImportExcellDlg::Importuj(bool import)
{
    // Tested before the log is cleared, so a refused start leaves the previous run's results in
    // place.
    if (!Arkusz->SprawdzPolaczenia()) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Do przeprowadzenia importu wymagane jest skojarzenie dla kolumny 'Kod'."),
                       vynKmn::kmnInformacja);
        return -1;
    }
    meLog->clear();
    lcgKonfiguracja->setItemIndex(1);
    // The map is prepared before its address goes into wejscie, because the run reads the bindings
    // from this same object.
    Arkusz->WyczyscWartosciWMapie();
    Arkusz->UzupelnijMape();
    const int n = Arkusz->LiczbaRekordow();
    const QString liczba = QString::number(n);
    AddLogMessage(QString(), QString(),
                  (import ? QStringLiteral("IMPORT ") : QStringLiteral("WERYFIKACJA ")) + liczba
                      + QStringLiteral(" REKORDÓW"));
    TWejscieImportu wejscie;
    wejscie.cel = m_cel;
    wejscie.import = import;
    // The flag counts only for the PRODUKTY target. The null test on m_cel must stay ahead of the
    // comparison that reads m_cel->tabela.
    wejscie.czesc = AppLog::vynValue(Params, QStringLiteral("CZESC")) == QLatin1String("1") && m_cel
        && QLatin1String(m_cel->tabela) == QLatin1String("PRODUKTY");
    wejscie.rekordy = n;
    wejscie.mapa = &Arkusz->Mapa;
    wejscie.wartosc = [this](int wiersz, const QString &kolumna) { return Arkusz->Wartosc(wiersz, kolumna); };
    // Passed as a function rather than a value, so the run sees the check box as it stands at each
    // call.
    wejscie.przycinaj = [this] { return ckTrim->isChecked(); };
    wejscie.log = [this](const QString &linia) { AddLogMessage(QString(), QString(), linia); };
    // The run fills this local list through a pointer, which is valid only because UruchomImport
    // finishes before this method returns.
    std::vector<TBladImportu> bledy;
    wejscie.bledy = &bledy;
    int dobre = 0;
    {
        // The inner block ends the waiting indicator's life before the report is written and
        // before any message box opens.
        const TAppCzekaj czekaj(import ? QStringLiteral(" · IMPORT REKORDÓW... · ")
                                       : QStringLiteral(" · WERYFIKACJA REKORDÓW... · "));
        dobre = UruchomImport(wejscie);
    }
    RaportBledow(bledy);
    // One record can fail in several columns, so rows are counted once each: failures in rows 3, 3
    // and 7 make 2 faulty records, not 3.
    std::set<int> bledneWiersze;
    for (const TBladImportu &b : bledy)
        bledneWiersze.insert(b.wiersz);
    const QString bledne = QString::number(bledneWiersze.size());
    // Only an import stops here. A verification with failures goes on to the common summary, which
    // gives the number of correct records.
    if (import && !bledy.empty()) {
        AddLogMessage(QString(), QString(),
                      QStringLiteral("KONIEC IMPORTU. Nie zaimportowano żadnego rekordu: błędnych ") + bledne
                          + QStringLiteral(" z ") + liczba + QStringLiteral(" rekordów."));
        if (AppIF)
            AppIF->Kom(QStringLiteral(
                           "Import nie został wykonany, ponieważ %1 z %2 rekordów zawiera błędy. Nie zapisano żadnego "
                           "rekordu ani wpisu słownika. Lista błędów (wiersz, kolumna, przyczyna) jest na zakładce "
                           "„Wyniki”.")
                           .arg(bledne, liczba),
                       vynKmn::kmnInformacja);
        return dobre;
    }
    AddLogMessage(
        QString(), QString(),
        (import ? QStringLiteral("KONIEC IMPORTU. Zaimportowano ") : QStringLiteral("KONIEC WERYFIKACJI. Poprawnych "))
            + QString::number(dobre) + QStringLiteral(" z ") + liczba + QStringLiteral(" rekordów."));
    return dobre;
}

void TfrImportExcellDlg::RaportBledow(const std::vector<TBladImportu> &bledy)
{
    if (bledy.empty())
        return;
    AddLogMessage(QString(), QString(), QStringLiteral("BŁĘDY (wiersz arkusza, kolumna, przyczyna):"));
    // The column part is left out when the failure belongs to the whole record: "Wiersz 5, kolumna
    // 'Kod': ..." against "Wiersz 5: ...".
    for (const TBladImportu &b : bledy)
        AddLogMessage(QString(), QString(),
                      QStringLiteral("Wiersz ") + QString::number(b.wiersz)
                          + (b.kolumna.isEmpty() ? QString() : QStringLiteral(", kolumna '") + b.kolumna + u'\'')
                          + QStringLiteral(": ") + b.powod);
}

#include "moc_ufrImportExcellDlg.cpp"
