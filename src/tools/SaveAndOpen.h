#pragma once
// What these windows do as they close: the main toolbar's Save and Open
// buttons (2 and 10) are enabled again.
void EnableSaveAndOpen();
