// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPrcEdc.h"

#include "uPrcPola.h"

#include "Convert.h"
#include "DataSet.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "FbQuery.h"
#include "Identifiers.h"
#include "ImageList.h"
#include "LayoutGroup.h"
#include "TreeList.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogPrc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {


// The layout groups: name, the group it lies in, caption, direction. Tabs are the pages of
// lcgTabbed, in their order; the fields of a group lie in the order of the binding table.
struct GrupaUkladu
{
    // The key by which a field's grupa in the binding table finds this group; the two texts must
    // match exactly.
    const char *nazwa;
    // zbudujZakladki looks the parent up in a map it is still filling, so a parent stands before
    // its children in kGrupy.
    const char *rodzic;
    const char *podpis;
    // Also decides when the group is placed: a Horizontal one waits for its first field, the rest
    // are placed at once.
    w::LayoutGroup::Direction kierunek;
};
constexpr GrupaUkladu kGrupy[] = {
    {"lcgOsobowe", "lcgTabbed", "Dane osobowe", w::LayoutGroup::Vertical},
    {"lcgPoczta", "lcgOsobowe", "", w::LayoutGroup::Horizontal},
    {"lcgFirmowe", "lcgTabbed", "Dane firmowe", w::LayoutGroup::Vertical},
    {"lcgUmowa", "lcgFirmowe", "", w::LayoutGroup::Vertical},
    {"lcgSzczegoly", "lcgFirmowe", "Szczegóły zatrudnienia", w::LayoutGroup::Vertical},
    {"lcgWarunki", "lcgFirmowe", "Warunki zatrudnienia", w::LayoutGroup::Vertical},
    {"lcgGodziny", "lcgWarunki", "", w::LayoutGroup::Horizontal},
    {"lcgTerminy", "lcgFirmowe", "", w::LayoutGroup::Vertical},
    {"lcgRozliczenia", "lcgTabbed", "Rozliczenia", w::LayoutGroup::Vertical},
    {"lcgBank", "lcgRozliczenia", "Bank", w::LayoutGroup::Vertical},
    {"lcgKalendarz", "lcgTabbed", "Kalendarz pracy", w::LayoutGroup::Vertical},
    {"lcgUrlopy", "lcgTabbed", "Urlopy", w::LayoutGroup::Vertical},
    {"lcgUrlopPola", "lcgUrlopy", "", w::LayoutGroup::Vertical},
    {"lcgZalaczniki", "lcgTabbed", "Załączniki", w::LayoutGroup::Vertical},
    {"lcgUprawnienia", "lcgTabbed", "Uprawnienia", w::LayoutGroup::Vertical},
};

// NOWY read as a truth value.
bool nowy(const std::map<QString, QString> *params)
{
    // " true " becomes "TRUE" and counts; "1" and "T" do too. Any other text, the empty one
    // included, is false.
    const QString v = AppLog::vynValue(params, QStringLiteral("NOWY")).trimmed().toUpper();
    return v == u"TRUE" || v == u"1" || v == u"T";
}

}   // namespace

TfrPrcEdc::TfrPrcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPrcEdc"));
    // The header comes first because zbudujZakladki finds lcgNaglowek by name among the children.
    zbudujNaglowek();
    zbudujZakladki();
    iqUprawnienia = std::make_unique<vyn::fb::FbQuery>();
    iqUprawnienia->setObjectName(QStringLiteral("iqUprawnienia"));
    // By the record key: the clone's own rights when cloning.
    iqUprawnienia->setSql(QStringLiteral("SELECT * FROM V_PRACOWNICY_UPRAWNIENIA WHERE ID = :ID ORDER BY KOLEJNOSC"));
    dsUprawnienia = std::make_unique<vyn::rtl::DataSource>(iqUprawnienia.get());
    dbtlUprawnienia->setDataSource(dsUprawnienia.get());
}

TfrPrcEdc::~TfrPrcEdc()
{
    // The query and its data source are members and go before the base class deletes the child
    // widgets, so the grid lets go of them here.
    if (dbtlUprawnienia)
        dbtlUprawnienia->setDataSource(nullptr);
    if (IF && IF->FrameControllers.Exs(prc::kKontrolerKalendarza)) {
        TvynFrameController *kontroler = IF->FrameControllers.Val();
        IF->FrameControllers.Del(prc::kKontrolerKalendarza);
        // Deleted only while m_kontroler is set; otherwise just the registration is removed here.
        if (m_kontroler)
            delete kontroler;
    }
}

void TfrPrcEdc::zbudujNaglowek()
{
    auto *naglowek = new w::LayoutGroup(QStringLiteral("lcgNaglowek"), w::LayoutGroup::Horizontal);
    lcgMainHeaderControls->addItem(naglowek);
}

// Makes the groups first, then fills them by walking the binding table, and adds the larger parts
// last, so those come below any fields of their tab.
void TfrPrcEdc::zbudujZakladki()
{
    lcgTabbed = new w::LayoutGroup(QStringLiteral("lcgTabbed"), w::LayoutGroup::Tabbed);
    lcgMainControls->addItem(lcgTabbed, 1);
    // These two are not in kGrupy, yet fields and groups refer to them, so they are entered by
    // hand.
    std::map<QString, w::LayoutGroup *> grupy{
        {QStringLiteral("lcgTabbed"), lcgTabbed},
        {QStringLiteral("lcgNaglowek"), findChild<w::LayoutGroup *>(QStringLiteral("lcgNaglowek"))}};
    // A group is placed at once in its order, a row of fields (lcgPoczta, lcgGodziny) among the
    // fields of its group where its first field comes.
    std::map<QString, QString> rodzice;
    for (const GrupaUkladu &g : kGrupy) {
        auto *grupa = new w::LayoutGroup(QLatin1String(g.nazwa), g.kierunek);
        if (*g.podpis)
            grupa->setCaption(QString::fromUtf8(g.podpis));
        grupy[QLatin1String(g.nazwa)] = grupa;
        // Put off so that lcgPoczta lands between PLEC and ADRES in lcgOsobowe; placed at once, it
        // would stand above every field of that tab.
        if (g.kierunek == w::LayoutGroup::Horizontal)
            rodzice[QLatin1String(g.nazwa)] = QLatin1String(g.rodzic);
        else
            grupy.at(QLatin1String(g.rodzic))->addItem(grupa);
    }
    // Gives the group, placing a waiting row at its first use. Erasing the entry keeps the row
    // from being added twice: KOD_POCZTOWY places lcgPoczta, MIEJSCOWOSC finds it in place. at()
    // throws for a name that is not in the map.
    const auto umiesc = [&](const QString &nazwa) {
        w::LayoutGroup *grupa = grupy.at(nazwa);
        if (auto it = rodzice.find(nazwa); it != rodzice.end()) {
            grupy.at(it->second)->addItem(grupa);
            rodzice.erase(it);
        }
        return grupa;
    };
    for (const prc::Pole &p : prc::Pola()) {
        QWidget *pole = prc::UmiescPole(umiesc(QLatin1String(p.grupa)), p);
        // The rest of the loop is for the identifier field alone; its two buttons follow it in the
        // header, before the next header field, NIEAKTYWNY.
        if (qstrcmp(p.kontrolka, "edNumer_Seryjny") != 0)
            continue;
        edNumer_Seryjny = qobject_cast<w::TextEdit *>(pole);
        for (const auto &[przycisk, podpowiedz] :
             {std::pair{"btId", "Pokaż identyfikator"}, std::pair{"btGeneruj", "Generuj nowy identyfikator"}}) {
            auto *b = new QPushButton(QStringLiteral("***"));
            b->setObjectName(QLatin1String(przycisk));
            b->setToolTip(QString::fromUtf8(podpowiedz));
            b->setFixedWidth(32);
            Pozycja(grupy.at(QLatin1String(p.grupa)), QLatin1String(przycisk), QString(), b)->setCaptionVisible(false);
            // Any name but btId leads to btGenerujClick, so a third button here would need its own
            // branch.
            connect(b, &QPushButton::clicked, this,
                    qstrcmp(przycisk, "btId") == 0 ? &TfrPrcEdc::btIdClick : &TfrPrcEdc::btGenerujClick);
        }
    }
    umiesc(QStringLiteral("lcgUrlopy"))->addItem(zbudujUrlopy(), 1);
    grupy.at(QStringLiteral("lcgKalendarz"))->addItem(zbudujKalendarz(), 1);
    auto *zalaczniki = new w::LayoutItem(QStringLiteral("lciZalaczniki"), QStringLiteral("Zalaczniki"));
    zalaczniki->setCaptionVisible(false);
    grupy.at(QStringLiteral("lcgZalaczniki"))->addItem(zalaczniki, 1);
    grupy.at(QStringLiteral("lcgUprawnienia"))->addItem(zbudujUprawnienia(), 1);
    if (auto *b = findChild<w::ButtonEdit *>(QStringLiteral("edBank")))
        connect(b, &w::EditorWidget::buttonClicked, this, &TfrPrcEdc::edBankPropertiesButtonClick);
}

void TfrPrcEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    for (const prc::Pole &p : prc::Pola()) {
        TvynDbControl2 *c = prc::Wiazanie(this, p);
        // Wiazanie makes a TvynComboBoxId2 for Grupa and a TvynEditId2 for Wybor, which the static
        // casts rely on. Of the Wybor rows, edSzablon goes to Szablon and any other to Bank.
        if (p.rodzaj == prc::Rodzaj::Grupa)
            Grupa = static_cast<TvynComboBoxId2 *>(c);
        else if (p.rodzaj == prc::Rodzaj::Wybor)
            (qstrcmp(p.kontrolka, "edSzablon") == 0 ? Szablon : Bank) = static_cast<TvynEditId2 *>(c);
        // Keyed by column, so a column given twice in the table would keep just its later binding.
        m[QLatin1String(p.kolumna)] = {c, QString::fromUtf8(p.podpis), p.dlugosc, true};
    }
    // The choosers look at their tables before the form is filled.
    if (TvynTable *grupy = prc::Tabela("MI_GPRC"))
        Grupa->SetView(grupy, QStringLiteral("KOD"), QString(), QString());
    if (TvynTable *szablony = prc::Tabela("MI_KPS"))
        Szablon->SetView(szablony, QStringLiteral("KOD"), QString());
    if (TvynTable *banki = prc::Tabela("MI_BNK"))
        Bank->SetView(banki, QStringLiteral("KOD"), QString());
    RejestrujKontrolki(&m);
}

void TfrPrcEdc::WczytajWartosci(TMapa *wartosci)
{
    // Without bindings the caller's map is left untouched; otherwise its whole content is
    // replaced.
    if (!wartosci || !Kontrolki)
        return;
    *wartosci = Kontrolki->GetValuesFromControls(false);
    // These two point at records of other tables. With nothing chosen they read "0" or empty and
    // are turned into kNull; a chosen "12" stays.
    for (const char *klucz : {"FK_PRC_KPS", "FK_PRC_BNK"}) {
        auto it = wartosci->find(QLatin1String(klucz));
        if (it != wartosci->end() && (it->second == u"0" || it->second.isEmpty()))
            it->second = prc::kNull;
    }
}

void TfrPrcEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    if (AppLog::vynValue(Params, QStringLiteral("_@TITLE")).isEmpty())
        vyn::views::TytulFormularza(
            *this, nowy(Params) ? QStringLiteral(" · NOWY PRACOWNIK · ") : QStringLiteral(" · EDYCJA PRACOWNIKA · "));
    prc::WypelnijListyUzytych(this);
    // A new employee (also the row the add operation stored) gets an identifier: it is required.
    if (Nowy || (nowy(Params) && edNumer_Seryjny->text().isEmpty())) {
        GenerujIdPracownika();
    } else if (Kontrolki) {
        // For an existing employee a birth date that is unreadable or more than 100 years back is
        // replaced by today minus 30 years. If this year is 2025, a birth year of 1899 becomes
        // 1995 and 1950 stays.
        QDate urodzenie;
        const QDate granica = prc::Dzis().addYears(-100);
        if (!vyn::rtl::TryStrToDate(Kontrolki->GetValueFromControl(QStringLiteral("DATA_URODZENIA")), urodzenie)
            || urodzenie < granica)
            Kontrolki->SetValueToControl(QStringLiteral("DATA_URODZENIA"),
                                         vyn::rtl::DateToStr(prc::Dzis().addYears(-30)));
    }
    utworzKalendarz();
    const bool zuno = IF && IF->Knf(QStringLiteral("PROGRAM_NAME")).toString() == u"ZUNO";
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcgRozliczenia"), !zuno);
    for (const char *zakladka : {"lcgUprawnienia", "lcgKalendarz", "lcgUrlopy"})
        w::LayoutGroup::setItemVisible(this, QLatin1String(zakladka), true);
    otworzUprawnienia();
    ObliczDniWolne();
}

void TfrPrcEdc::GenerujIdPracownika()
{
    TAppMapa params, wynik;
    // The operation answers through wynik under the key ID; this method itself just puts the
    // answer into the editor.
    TLog::OperacjaObiektu(LogicIndex, LogPrc::sGenerujIdPracownika, &params, this, 0, &wynik);
    edNumer_Seryjny->setText(AppLog::vynValue(&wynik, QStringLiteral("ID")));
}

void TfrPrcEdc::btGenerujClick()
{
    // Overwrites the identifier in the field, unlike BeforeShow, which keeps the one an existing
    // employee has.
    GenerujIdPracownika();
}

void TfrPrcEdc::btIdClick()
{
    // Switches between masked and plain display of the same text. The field is made masked, so the
    // first click reveals it.
    if (auto *linia = qobject_cast<QLineEdit *>(edNumer_Seryjny->inputWidget()))
        linia->setEchoMode(linia->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
}

void TfrPrcEdc::edBankPropertiesButtonClick(int)
{
    const int bnk = IDX("MI_BNK");
    // 0 stands for no interface, and like any other result that is not positive it leaves the bank
    // unchanged.
    const int id = AppIF ? AppIF->fmLista(bnk, true, bnk, bnk, nullptr, this) : 0;
    if (id > 0)
        Bank->ChangeId(id);
}
