// SPDX-License-Identifier: GPL-3.0-or-later
// AppLog: binary contents in BINARIA of the binaries database, attachments, blob columns.
#include "uAppLog.h"
#include "uAppLogPomoc.h"

#include "Convert.h"
#include "DataSet.h"
#include "FbAttachment.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "MessageBox.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <optional>
#include <vector>

using namespace AppLogPomoc;
using vyn::fb::FbStatement;

namespace {

const QString kMi = QStringLiteral("MI");
const QString kIdRekordu = QStringLiteral("ID_REKORDU");

// The binaries connection with the transaction of DbTBin, in which every BINARIA statement runs.
struct Binaria
{
    TvynDbTechIBC *dbt;
    vyn::fb::FbAttachment *polaczenie;

    vyn::fb::FbTransaction &transakcja() const { return dbt->getTransaction(); }

    static std::optional<Binaria> otworz()
    {
        if (!AppDM || !AppDM->DbTBin || !AppDM->AppDbBin->isAttached()) {
            BladLogu(QStringLiteral("[AppLog] Brak połączenia z bazą plików binarnych."));
            return std::nullopt;
        }
        return Binaria{AppDM->DbTBin, AppDM->AppDbBin.get()};
    }

    bool wykonaj(const QString &sql, const QVariantList &parametry) const
    {
        FbStatement st(*polaczenie);
        if (st.prepare(transakcja(), sql) && st.bindAll(parametry) && st.execute(transakcja()))
            return true;
        BladLogu(QStringLiteral("[AppLog] ") + st.lastError().toString());
        return false;
    }

    // Whether the id has a row; nullopt when the read failed.
    std::optional<bool> istnieje(int id) const
    {
        const auto wiersz = czytaj(QStringLiteral("SELECT ID FROM BINARIA WHERE ID = ?"), id);
        if (!wiersz)
            return std::nullopt;
        return wiersz->has_value();
    }

    // The bytes of the id (empty for NULL); nullopt inside when there is no row, outside when the
    // read failed.
    std::optional<std::optional<QByteArray>> dane(int id) const
    {
        const auto wiersz = czytaj(QStringLiteral("SELECT DANE FROM BINARIA WHERE ID = ?"), id);
        if (!wiersz)
            return std::nullopt;
        if (!wiersz->has_value())
            return std::optional<QByteArray>();
        const QVariant &w = **wiersz;
        return std::optional<QByteArray>(w.typeId() == QMetaType::QByteArray ? w.toByteArray() : QByteArray());
    }

    // The first column of the row of the id.
    std::optional<std::optional<QVariant>> czytaj(const QString &sql, int id) const
    {
        FbStatement st(*polaczenie);
        if (!st.prepare(transakcja(), sql) || !st.bind(0, id) || !st.execute(transakcja())) {
            BladLogu(QStringLiteral("[AppLog] ") + st.lastError().toString());
            return std::nullopt;
        }
        std::optional<QVariant> wartosc;
        if (st.fetch())
            wartosc = st.value(0);
        if (st.lastError()) {
            BladLogu(QStringLiteral("[AppLog] ") + st.lastError().toString());
            return std::nullopt;
        }
        return wartosc;
    }
};

// A read in DbTBin's transaction: when the read started it, the transaction ends with the read.
class OdczytBinariow
{
public:
    explicit OdczytBinariow(const Binaria &b) : m_b(b), m_bylaAktywna(b.transakcja().isActive()) {}
    ~OdczytBinariow()
    {
        if (!m_bylaAktywna)
            m_b.transakcja().rollback();
    }
    OdczytBinariow(const OdczytBinariow &) = delete;
    OdczytBinariow &operator=(const OdczytBinariow &) = delete;

private:
    const Binaria &m_b;
    bool m_bylaAktywna;
};

// A write to BINARIA in a transaction of DbTBin: committed when `praca` succeeds, rolled back
// otherwise. True when committed.
template <class Praca>
bool zapiszBinaria(Praca &&praca)
{
    const std::optional<Binaria> b = Binaria::otworz();
    if (!b || b->dbt->StartTrans() < 0)
        return false;
    if (praca(*b) && b->dbt->CommitTrans() > 0)
        return true;
    b->dbt->RollbackTrans();
    return false;
}

// The integer of an owner column; NULL for an empty text, so that the database decides.
QVariant wartoscWlasciciela(const QString &tekst)
{
    return tekst.isEmpty() ? vyn::rtl::NullVariant() : QVariant(tekst);
}

// The BINARIA rows inserted in each open scope of ZacznijNoweBinaria, innermost last (main thread).
std::vector<std::vector<int>> &noweBinaria()
{
    static std::vector<std::vector<int>> zakresy;
    return zakresy;
}

void zanotujNowe(int id)
{
    if (!noweBinaria().empty())
        noweBinaria().back().push_back(id);
}

bool zapiszPlik(const QString &sciezka, const QByteArray &bajty)
{
    QSaveFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly) && plik.write(bajty) == bajty.size() && plik.commit();
}

}   // namespace

namespace AppLog {

int DodajPlikBinarny(int id, const QString &sciezka, int mi, int idRekordu, int zdjecie, int format)
{
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly)) {
        BladLogu(QStringLiteral("[AppLog::DodajPlikBinarny] Nie można odczytać pliku %1.").arg(sciezka));
        return 0;
    }
    const QByteArray bajty = plik.readAll();
    if (plik.error() != QFileDevice::NoError)
        return 0;

    struct Kolumna
    {
        const char *nazwa;
        int wartosc;
    };
    const Kolumna dodatkowe[] = {
        {"MI", mi}, {"ID_REKORDU", idRekordu}, {"ZDJECIE_ASORTYMENTU", zdjecie}, {"FORMAT", format}};
    bool nowy = false;
    const bool zapisano = zapiszBinaria([&](const Binaria &b) {
        const std::optional<bool> istnieje = b.istnieje(id);
        if (!istnieje)
            return false;
        QVariantList parametry{bajty};
        QString kolumny;
        QString wartosci;
        for (const Kolumna &k : dodatkowe) {
            if (k.wartosc < 0)
                continue;
            parametry << k.wartosc;
            kolumny += *istnieje ? QStringLiteral(", %1 = ?").arg(QLatin1String(k.nazwa))
                                 : QStringLiteral(", ") + QLatin1String(k.nazwa);
            wartosci += QStringLiteral(", ?");
        }
        parametry << id;
        if (*istnieje)
            return b.wykonaj(QStringLiteral("UPDATE BINARIA SET DANE = ?") + kolumny + QStringLiteral(" WHERE ID = ?"),
                             parametry);
        parametry.move(parametry.size() - 1, 0);   // ID first
        nowy = true;
        return b.wykonaj(QStringLiteral("INSERT INTO BINARIA ( ID, DANE") + kolumny + QStringLiteral(" ) VALUES ( ?, ?")
                             + wartosci + QStringLiteral(" )"),
                         parametry);
    });
    if (zapisano && nowy)
        zanotujNowe(id);
    return zapisano ? id : 0;
}

void ZacznijNoweBinaria()
{
    noweBinaria().emplace_back();
}

void ZakonczNoweBinaria(bool zatwierdzone)
{
    if (noweBinaria().empty())
        return;
    std::vector<int> zakres = std::move(noweBinaria().back());
    noweBinaria().pop_back();
    if (zatwierdzone) {
        if (!noweBinaria().empty())
            noweBinaria().back().insert(noweBinaria().back().end(), zakres.begin(), zakres.end());
        return;
    }
    for (const int id : zakres)
        UsunPlikBinarny(id);
}

int UsunPlikBinarny(int id)
{
    const bool usunieto = zapiszBinaria(
        [id](const Binaria &b) { return b.wykonaj(QStringLiteral("DELETE FROM BINARIA WHERE ID = ?"), {id}); });
    return usunieto ? id : 0;
}

namespace {

// The bytes of the id: nullopt with the result -1 when there is no row or it cannot be read.
std::optional<QByteArray> odczytajBinaria(int id)
{
    const std::optional<Binaria> b = Binaria::otworz();
    if (!b)
        return std::nullopt;
    const OdczytBinariow odczyt(*b);
    const std::optional<std::optional<QByteArray>> dane = b->dane(id);
    return dane ? *dane : std::nullopt;
}

}   // namespace

int ZapiszBin(int id, const QString &sciezka)
{
    const std::optional<QByteArray> bajty = odczytajBinaria(id);
    if (!bajty)
        return -1;
    return zapiszPlik(sciezka, *bajty) ? id : 0;
}

int ZapiszBin(int id, QBuffer *strumien)
{
    const std::optional<QByteArray> bajty = odczytajBinaria(id);
    if (!bajty)
        return -1;
    if (!strumien || (!strumien->isOpen() && !strumien->open(QIODevice::ReadWrite)))
        return -2;
    if (strumien->write(*bajty) != bajty->size())
        return -2;
    strumien->seek(0);
    return id;
}

int SetBlobDataFromStream(int id, QIODevice *strumien, TAppMapa parametry)
{
    const QString mi = vynValue(&parametry, kMi);
    const QString idRekordu = vynValue(&parametry, kIdRekordu);
    if (mi.isEmpty())
        vyn::rtl::showMessage(QStringLiteral("AppLog::SetBlobData - brak parametru MI !!! "));
    if (idRekordu.isEmpty())
        vyn::rtl::showMessage(QStringLiteral("AppLog::SetBlobData - brak parametru ID_REKORDU !!! "));
    if (!strumien || !strumien->isReadable())
        return 0;
    const QByteArray bajty = strumien->readAll();

    bool nowy = false;
    const bool zapisano = zapiszBinaria([&](const Binaria &b) {
        const std::optional<bool> istnieje = b.istnieje(id);
        if (!istnieje)
            return false;
        if (*istnieje)
            return b.wykonaj(QStringLiteral("UPDATE BINARIA SET MI = ?, ID_REKORDU = ?, DANE = ? WHERE ID = ?"),
                             {wartoscWlasciciela(mi), wartoscWlasciciela(idRekordu), bajty, id});
        nowy = true;
        return b.wykonaj(QStringLiteral("INSERT INTO BINARIA ( ID, MI, ID_REKORDU, DANE ) VALUES( ?, ?, ?, ? )"),
                         {id, wartoscWlasciciela(mi), wartoscWlasciciela(idRekordu), bajty});
    });
    if (zapisano && nowy)
        zanotujNowe(id);
    return zapisano ? 1 : 0;
}

int ZapiszZalacznik(int id, TAppMapa parametry, QIODevice *strumien)
{
    const QString mi = vynValue(&parametry, kMi);
    const QString idRekordu = vynValue(&parametry, kIdRekordu);
    const TAppMapa wlasciciel{{kMi, mi}, {kIdRekordu, idRekordu}};
    if (id > 0)
        return SetBlobDataFromStream(id, strumien, wlasciciel) > 0 ? id : 0;
    if (mi.isEmpty() || idRekordu.isEmpty())
        vyn::rtl::showMessage(QStringLiteral(" AppLog::ZapiszZalacznik - Brak wymaganych parametów"));

    TvynTable *naglowki = AppIF ? AppIF->Tables.Val(IDX("MI_ZNG")) : nullptr;
    TvynTable *zalaczniki = AppIF ? AppIF->Tables.Val(IDX("MI_ZLC")) : nullptr;
    if (!naglowki || !zalaczniki)
        return 0;
    // Inside a logic object's own transaction (the attachment tables moved onto its back-end) header
    // and version join it and go with its rollback, the bytes with the binaries scope it opened.
    // Otherwise both rows are written in a transaction of their own, committed only once the bytes
    // are stored; the bytes are removed again when that commit fails.
    TvynDbTech *wspolny = zalaczniki->getDbT();
    const bool wlasna = !wspolny || !AppDM || wspolny == AppDM->DbT;
    std::optional<WlasnyDbT> wlasny;
    if (wlasna)
        wlasny.emplace();
    TvynDbTech *dbt = wlasna ? static_cast<TvynDbTech *>(wlasny->get()) : wspolny;
    if (!dbt || (wlasna && dbt->StartTrans() < 0))
        return 0;

    QString kolumna;
    QString idNaglowka = QString::number(vynIntValue(&parametry, QStringLiteral("ID_ZNG"), 0));
    if (idNaglowka.toInt() < 1) {
        idNaglowka = GenId(QStringLiteral("P_ZNG_ID"));
        TAppMapa naglowek{{kIdRekordu, idRekordu}, {kMi, mi}, {QStringLiteral("ID"), idNaglowka}};
        if (idNaglowka.isEmpty() || naglowki->Insert(&naglowek, kolumna, true, true, dbt) < 1)
            return 0;
    }
    const QString idZalacznika = GenId(QStringLiteral("P_ZLC_ID"));
    TAppMapa wersja{{QStringLiteral("ID"), idZalacznika},
                    {QStringLiteral("FK_ZLC_ZNG"), idNaglowka},
                    {QStringLiteral("FK_UZT"), IdUzytkownika()},
                    {QStringLiteral("UZT_ID"), QStringLiteral("0")},
                    {QStringLiteral("NOWY"), QStringLiteral("0")}};
    if (idZalacznika.isEmpty() || zalaczniki->Insert(&wersja, kolumna, true, true, dbt) < 1)
        return 0;
    const int nowy = idZalacznika.toInt();
    if (SetBlobDataFromStream(nowy, strumien, wlasciciel) < 1)
        return 0;
    if (wlasna && dbt->CommitTrans() < 1) {
        UsunPlikBinarny(nowy);
        return 0;
    }
    return nowy;
}

int NajnowszyZalacznik(int idRekordu, int mi)
{
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_ZLC")) : nullptr;
    if (!widok)
        return 0;
    const TAppMapa warunki{{kIdRekordu, QString::number(idRekordu)},
                           {kMi, QString::number(mi)},
                           {QStringLiteral("NAJNOWSZY"), QStringLiteral("1")}};
    TAppMapa rekord;
    if (widok->SelectRecordWhere(&rekord, widok->MakeWhere(&warunki, QString()), true) < 1)
        return 0;
    return vynIntValue(&rekord, QStringLiteral("ID"), 0);
}

int GetDataStream(QBuffer *strumien, int idRekordu, int mi)
{
    const int id = NajnowszyZalacznik(idRekordu, mi);
    return id > 0 && ZapiszBin(id, strumien) > 0 ? 1 : 0;
}

int SaveBlobFieldToFile(vyn::rtl::DataSet *dane, const QString &pole, const QString &sciezka)
{
    const int kolumna = dane ? dane->fieldIndex(pole) : -1;
    if (kolumna < 0)
        return 0;
    const QVariant wartosc = dane->value(kolumna);
    if (!wartosc.isValid())
        return 0;
    const QByteArray bajty =
        wartosc.typeId() == QMetaType::QByteArray ? wartosc.toByteArray() : vyn::rtl::VarToStr(wartosc).toUtf8();
    return zapiszPlik(sciezka, bajty) ? 1 : 0;
}

int UpdateBlobString(const QString &tabela, const QString &kolumna, const QString &id, const QString &tekst,
                     vyn::fb::FbTransaction *transakcja)
{
    const std::optional<qint64> klucz = Calkowita(id);
    if (!JestIdentyfikatorem(tabela) || !JestIdentyfikatorem(kolumna) || !klucz) {
        BladLogu(
            QStringLiteral("[AppLog::UpdateBlobString] Niepoprawne dane: %1.%2, ID '%3'.").arg(tabela, kolumna, id));
        return 0;
    }
    if (!transakcja) {
        if (!AppDM || !AppDM->DbT)
            return 0;
        transakcja = &AppDM->DbT->getTransaction();
    }
    FbStatement st(transakcja->attachment());
    if (st.prepare(*transakcja,
                   QStringLiteral(" UPDATE ") + tabela + QStringLiteral(" SET ") + kolumna
                       + QStringLiteral(" = ? WHERE ID = ? "))
        && st.bindAll({tekst, *klucz}) && st.execute(*transakcja))
        return 1;
    BladLogu(QStringLiteral("[AppLog::UpdateBlobString] ") + st.lastError().toString());
    return 0;
}

}   // namespace AppLog
