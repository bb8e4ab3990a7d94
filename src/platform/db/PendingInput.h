#pragma once
// Input typed into controls bound to a dataset and not yet written into its fields (the data source
// of the controls holds it). A dataset asks every holder it knows to write it before it posts, so
// that what the user sees in the controls is what is stored.

namespace db {

class PendingInput {
public:
    /// Writes the pending input into the fields; throws what a field throws for input it cannot take.
    virtual void writePendingInput() = 0;

protected:
    ~PendingInput() = default;
};

} // namespace db
