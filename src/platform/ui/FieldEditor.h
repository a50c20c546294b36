#pragma once

namespace db { class Field; }

namespace ui {

// What every data-aware editor tells the form helpers (hints, the edit switch): the field it is
// bound to, and whether it may be written.
class FieldEditor
{
public:
    virtual ~FieldEditor() = default;
    // The bound field of the data set's current layout; null while unbound or closed.
    virtual db::Field* boundField() const = 0;
    // Read-only editors show the field but never write it.
    virtual void setEditorReadOnly(bool readOnly) = 0;
    virtual bool isEditorReadOnly() const = 0;
};

// Editors with a drop-down list (combos, date and calculator editors).
class DropDownEditor
{
public:
    virtual ~DropDownEditor() = default;
    virtual bool isListOpen() const = 0;
};

} // namespace ui
