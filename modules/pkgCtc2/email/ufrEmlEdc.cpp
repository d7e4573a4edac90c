// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrEmlEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynFormularz.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QCheckBox>
#include <QPushButton>

namespace w = vyn::widgets;

namespace {

const QString kOpisWiadomosci = QStringLiteral("opis...");
constexpr int kSzerokoscWiadomosci = 640;
constexpr int kWysokoscList = 160;

// The dependent lists of the editor: the layout item, the identifier and the key field.
struct ListaEdytora
{
    const char *element, *podpis, *identyfikator, *poleFk;
};

const ListaEdytora kListy[] = {
    {"lciOdbiorcy", "Odbiorcy", "MI_EOD", "FK_EML"},
    {"lciZalaczniki", "Załączniki", "MI_ZLC", "ID_REKORDU"},
};

}   // namespace

TfrEmlEdc::TfrEmlEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frEmlEdc"));
    edNazwa_Nadawcy = Edytor<w::TextEdit>(QStringLiteral("edNazwa_Nadawcy"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Nazwa_Nadawcy"), QStringLiteral("Nadawca"), edNazwa_Nadawcy);
    edAdres_Nadawcy = Edytor<w::TextEdit>(QStringLiteral("edAdres_Nadawcy"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Adres_Nadawcy"), QStringLiteral("Adres"), edAdres_Nadawcy);

    auto *listy = new w::LayoutGroup(QStringLiteral("lcgListy"), w::LayoutGroup::Horizontal);
    for (const ListaEdytora &l : kListy)
        listy->addItem(new w::LayoutItem(QLatin1String(l.element), QString::fromUtf8(l.podpis)), 1);
    lcgMainControls->addItem(listy, 1);
    edTemat = Edytor<w::TextEdit>(QStringLiteral("edTemat"), w::EditKind::Text);
    Pozycja(lcgMainControls, QStringLiteral("Temat"), QStringLiteral("Temat"), edTemat);
    edTresc = Edytor<w::MemoEdit>(QStringLiteral("edTresc"), w::EditKind::Memo);
    Pozycja(lcgMainControls, QStringLiteral("Tresc"), QStringLiteral("Treść"), edTresc);

    // Bound but not shown: the status and the sender's user.
    edStatus = Edytor<w::TextEdit>(QStringLiteral("edStatus"), w::EditKind::Text);
    laFk_Uzt = Edytor<w::TextEdit>(QStringLiteral("laFk_Uzt"), w::EditKind::Text);
    for (QWidget *ukryta : {static_cast<QWidget *>(edStatus), static_cast<QWidget *>(laFk_Uzt)}) {
        ukryta->setParent(paMain);
        ukryta->hide();
    }
    btZatwierdz->setText(QStringLiteral("Wyślij"));
    btAnuluj->setText(QStringLiteral("Zamknij"));
}

TfrEmlEdc::~TfrEmlEdc() = default;

void TfrEmlEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("TEMAT")] = {new TvynDbControl2(edTemat, QString(), 0), QStringLiteral("Temat"), 200, true};
    m[QStringLiteral("TRESC")] = {new TvynDbControl2(edTresc, QString(), 0), QStringLiteral("Treść"), 1000, true};
    m[QStringLiteral("NAZWA_NADAWCY")] = {new TvynDbControl2(edNazwa_Nadawcy, QString(), 0),
                                          QStringLiteral("Nazwa nadawcy"), 100, true};
    m[QStringLiteral("ADRES_NADAWCY")] = {new TvynDbControl2(edAdres_Nadawcy, QString(), 0),
                                          QStringLiteral("Adres nadawcy"), 100, true};
    m[QStringLiteral("STATUS")] = {new TvynDbControl2(edStatus, QString(), 0), QStringLiteral("Status"), 10, true};
    m[QStringLiteral("FK_UZT")] = {new TvynDbControl2(laFk_Uzt, QString(), 0), kOpisWiadomosci, 10, true};
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, !TrybEdycji), kOpisWiadomosci, 10, true};
    RejestrujKontrolki(&m);
}

void TfrEmlEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    // A saved message is no longer new: its next editing is titled as such.
    if (wartosci)
        (*wartosci)[QStringLiteral("NOWY")] = QStringLiteral("0");
}

void TfrEmlEdc::Refresh()
{}

void TfrEmlEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(findChild<w::LayoutGroup *>(QStringLiteral("lcgListy")));
    if (!AppIF)
        return;
    for (const ListaEdytora &l : kListy) {
        const int n = AppIF->IConst(QLatin1String(l.identyfikator));
        if (n <= 0 || !AppIF->ListFrames.Exs(n))
            continue;   // a list whose plug-in is not loaded leaves its panel empty
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QLatin1String(l.poleFk)},
                        {QStringLiteral("_@FK_VALUE"), IdRekordu},
                        {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
        if (n == IDX("MI_ZLC")) {
            params[QStringLiteral("MI")] = QString::number(LogicIndex);
            params[QStringLiteral("_NO_EDIT_FORM")] = QStringLiteral("1");
        }
        if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, n, n, &params, this))) {
            Zakladki->Rejestruj(lista, findChild<w::LayoutItem *>(QLatin1String(l.element)));
            lista->setMinimumHeight(kWysokoscList);
        }
    }
}

void TfrEmlEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    vyn::views::TytulFormularza(
        *this, Nowy ? QStringLiteral(" · NOWA WIADOMOŚĆ · ") : QStringLiteral(" · EDYCJA WIADOMOŚCI · "));
    edNazwa_Nadawcy->setEnabled(false);
    edAdres_Nadawcy->setEnabled(false);
    setMinimumWidth(kSzerokoscWiadomosci);
    SetFormWeightAndHeight();
    edTemat->setFocus();
}

void TfrEmlEdc::btZatwierdzClick()
{
    btZatwierdz->setFocus();
    Wynik = Zatwierdz();
    if (Wynik < 1)
        return;   // the refusal is shown; the form stays open, unsent
    m_niewyslana = false;
    Zamknij(QDialog::Accepted);
}

bool TfrEmlEdc::FormCloseQuery()
{
    if (!m_niewyslana)
        return true;
    if (!AppIF
        || AppIF->Kom(QStringLiteral("Wiadomość nie została wysłana. Czy chcesz zapisać wiadomość?"),
                      vynKmn::kmnZapytanie)
            != vynKmn::odpTak) {
        Wynik = 0;
        return true;
    }
    Wynik = TxfrEdycja::Zatwierdz();
    if (Wynik < 1)
        return false;
    if (Params)
        (*Params)[QStringLiteral("__DONT_SEND_MESSAGE")] = QStringLiteral("1");
    return true;
}

void TfrEmlEdc::done(int kod)
{
    if (!FormCloseQuery())
        return;
    m_niewyslana = false;
    Zakladki.reset();   // the two lists go before the form
    TxfrEdycja::done(Wynik > 0 ? QDialog::Accepted : kod);
}
