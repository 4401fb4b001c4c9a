//# allFunctionsCalledOnLoad
// The line above asks the browser to compile every function of the core's script as the script
// arrives, off the page's thread: the core's start calls most of them, one after another, and
// compiling each as it is first called held up the first board.
