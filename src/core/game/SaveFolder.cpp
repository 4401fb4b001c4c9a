// Making the saved boards' folder and saying what kept a board from it.
#include "game/SaveFolder.h"

#include "files/Folders.h"

namespace kilu {

void SaveFolder::prepare()
{
    m_made = MakeFolder(m_folder);
}

void SaveFolder::reportFailure(GameView& view) const
{
    if (!m_made)
        view.folderUnusable(m_folder.native(),
                            PathTooLong(m_folder) ? FolderProblem::PathTooLong : FolderProblem::CannotCreate);
    else if (!FolderWritable(m_folder))
        view.folderUnusable(m_folder.native(), FolderProblem::CannotWrite);
}

}  // namespace kilu
