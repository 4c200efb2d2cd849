/*
 * Walks a window's rows once, top to bottom, into the dialog. Each row makes a toolkit control,
 * hands the row to the window's own builder, or runs one step on controls made by earlier rows, so
 * a step must come after the controls it names.
 */
#include "control_table.h"

void BuildRows(HWND dialog, std::span<const ControlRow> rows, OwnRowBuilder own) {
  for (const ControlRow& row : rows) {
    switch (row.row) {
      case RowKind::Control:
        AddDialogControl(dialog, row.kind, row.identifier, row.text, row.x, row.y, row.width,
                         row.height, row.style, row.extendedStyle);
        break;
      case RowKind::Own: own(dialog, row); break;
      case RowKind::CheckStep:
        CheckOptionInRange(dialog, row.first, row.last, row.identifier);
        break;
      case RowKind::DefaultStep:
        SendWindowMessage(dialog, DM_SETDEFID, static_cast<WPARAM>(row.identifier), 0);
        break;
      case RowKind::LimitStep:
        // The edit box is looked up by identifier, and `first` carries the character limit.
        SendWindowMessage(GetDlgItem(dialog, row.identifier), EM_LIMITTEXT,
                          static_cast<WPARAM>(row.first), 0);
        break;
    }
  }
}
