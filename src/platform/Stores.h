// The named stores of a run, over the host's storage.
//
// A flush takes a snapshot; the snapshots are written when the current tick or event is over, so whatever one event
// changes in one store reaches the disk together or not at all. Stores are written in the order in which they were
// flushed, and a failure holds back those behind it: no store on the disk is ever newer than one flushed before it.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Mortal.h"
#include "platform/StoreValue.h"

namespace marrowick {

class Store {
public:
    const StoreValue& Get(std::string_view key) const { return m_contents.Get(key); }
    StoreValue& operator[](std::string_view key) { return m_contents[key]; }
    void Clear() { m_contents = StoreValue::Dictionary(); }

private:
    friend class Stores;

    std::string m_name;
    StoreValue m_contents = StoreValue::Dictionary();
    std::string m_snapshot;
    std::string m_written;
};

class Stores : public Mortal {
public:
    Stores();

    // The same object for the whole run. Text that is no store is set aside, never overwritten, and the store starts
    // from its backup or, failing that, empty.
    Store& Open(std::string_view name);
    // A snapshot that cannot be written is tried again after the next flush.
    void Flush(Store& store);
    int FlushCount() const { return m_flushCount; }
    // No snapshot is still waiting for the disk.
    bool AllWritten() const { return m_flushed.empty(); }

private:
    static void Read(Store& store);
    void WriteSnapshots();

    std::list<Store> m_stores;
    std::vector<Store*> m_flushed;
    int m_flushCount = 0;
    bool m_writeDue = false;
    bool m_failureReported = false;
};

}  // namespace marrowick
