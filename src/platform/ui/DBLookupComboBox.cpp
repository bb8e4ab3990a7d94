/*
 * Fills the combo from a list dataset's rows, each item carrying its key field's value as item
 * data, and holds the chosen key in keyValue_. setListSource hooks the list dataset's row signals
 * so any row change reloads the items. The FieldLink's refresh brings a bound field's value in,
 * and a user choice goes through chooseRow, which writes the bound field only when an edit is
 * allowed. showKey selects the item for keyValue_ and locateListRow moves the list dataset to that
 * key. loading_ is raised during reloadList and showKey, and reloadList returns at once while it
 * is up.
 */
#include "DBLookupComboBox.h"

#include "DataSource.h"
#include "Guard.h"
#include "platform/db/Dataset.h"

namespace ui {

namespace {
// Keys compare as numbers when both are numbers (a code read as 2 or 2.0), else as texts.
bool sameKey(const QVariant& a, const QVariant& b) {
    // Null matches only null. Example: 2 and "2.0" both convert, so they are equal; "A1" fails to
    // convert and compares as text.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    bool okA = false, okB = false;
    const double da = a.toDouble(&okA), db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}
} // namespace

DBLookupComboBox::DBLookupComboBox(const QString& objectName, QWidget* parent)
    : QComboBox(parent), link_(this) {
    setObjectName(objectName);
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // activated fires for user choices only, so setting the index by code never writes the bound
    // field.
    connect(this, &QComboBox::activated, this, [this](int index) { guarded([&] { chooseRow(index); }); });
    connect(&link_, &FieldLink::refresh, this, [this] {
        const db::Field* f = link_.field();
        // The refresh applies only while bound, so an unbound combo keeps its own key; a missing
        // field gives a null key, which empties the box.
        if (!link_.dataSource())
            return;
        keyValue_ = f ? f->value() : QVariant();
        showKey();
        guarded([this] { locateListRow(); });
    });
}

void DBLookupComboBox::setListSource(DataSource* source) {
    for (const auto& c : listConnections_)
        disconnect(c);
    listConnections_.clear();
    listSource_ = source;
    if (source) {
        // The dataSetChanged connection calls setListSource again with the same source, which
        // rebuilds every connection for the new dataset.
        auto follow = [this](db::Dataset* dataset) {
            for (const auto& c : listConnections_)
                disconnect(c);
            listConnections_.clear();
            listConnections_ << connect(listSource_, &DataSource::dataSetChanged, this,
                                        [this] { setListSource(listSource_); });
            if (!dataset)
                return;
            auto reload = [this] { reloadList(); };
            listConnections_ << connect(dataset, &db::Dataset::rowsReset, this, reload)
                             << connect(dataset, &db::Dataset::rowsFetched, this, reload)
                             << connect(dataset, &db::Dataset::rowInserted, this, reload)
                             << connect(dataset, &db::Dataset::rowRemoved, this, reload);
        };
        follow(source->dataSet());
    }
    // Reloads even with no source, which leaves the list empty.
    reloadList();
}

void DBLookupComboBox::setKeyField(const QString& name) {
    keyField_ = name;
    reloadList();
}

void DBLookupComboBox::setListField(const QString& names) {
    listField_ = names;
    reloadList();
}

void DBLookupComboBox::setKeyValue(const QVariant& key) {
    keyValue_ = key;
    showKey();
    locateListRow();
}

void DBLookupComboBox::reloadList() {
    if (loading_)
        return;
    loading_ = true;
    clear();
    db::Dataset* list = listSource_ ? listSource_->dataSet() : nullptr;
    // The list is filled only when the list dataset is open and has the key field; otherwise it
    // stays empty.
    const db::Field* key = list && list->isOpen() ? list->findField(keyField_) : nullptr;
    QList<const db::Field*> shown;
    if (key) {
        // Names are split on ';' and trimmed and unknown ones skipped; if none is found the key
        // itself is shown. Example: "Name; Code" shows Name in the box and "Name  Code" as the
        // tooltip.
        for (const QString& name : listField_.split(u';', Qt::SkipEmptyParts))
            if (const db::Field* f = list->findField(name.trimmed()))
                shown << f;
        if (shown.isEmpty())
            shown << key;
        // Any reload signal fetchAll raises finds loading_ up and returns.
        list->fetchAll(); // a lookup list is short: all its rows are entries
        for (int row = 0; row < list->fetchedCount(); ++row) {
            QStringList texts;
            for (const db::Field* f : shown)
                texts << list->displayTextAt(row, f->index());
            addItem(texts.first(), list->valueAt(row, key->index()));
            if (texts.size() > 1)
                setItemData(count() - 1, texts.join(QStringLiteral("  ")), Qt::ToolTipRole);
        }
    }
    loading_ = false;
    // Reselects the key's item among the new items; a key in no row gives index -1 and an empty
    // box.
    showKey();
}

int DBLookupComboBox::indexOfKey(const QVariant& key) const {
    if (key.isNull())
        return -1;
    // The first matching item wins when keys repeat.
    for (int i = 0; i < count(); ++i)
        if (sameKey(itemData(i), key))
            return i;
    return -1;
}

void DBLookupComboBox::showKey() {
    // The previous flag is restored so a call from inside reloadList does not lower its flag.
    const bool wasLoading = loading_;
    loading_ = true;
    setCurrentIndex(indexOfKey(keyValue_));
    loading_ = wasLoading;
}

void DBLookupComboBox::locateListRow() {
    db::Dataset* list = listSource_ ? listSource_->dataSet() : nullptr;
    // Nothing moves with a null key or a key field the list lacks.
    if (!list || !list->isOpen() || keyValue_.isNull() || !list->findField(keyField_))
        return;
    list->locate(keyField_, keyValue_);
}

void DBLookupComboBox::chooseRow(int index) {
    if (index < 0)
        return;
    const QVariant key = itemData(index);
    // Bound, the field must exist and requestEdit must allow the change, else the box goes back to
    // the held key; unbound, only keyValue_ changes.
    if (link_.dataSource()) {
        db::Field* f = link_.field();
        if (!f || !link_.requestEdit()) {
            showKey(); // automatic edit off while browsing: the choice does not stand
            return;
        }
        f->setValue(key);
    }
    keyValue_ = key;
    locateListRow();
    // Emitted only once the choice stands and the bound field, if any, is written.
    emit clicked();
}

} // namespace ui
